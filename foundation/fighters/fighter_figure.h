// A fighter of the roster as an animated skeleton. It faces right (`flipX` turns it) and its object's origin is between
// its feet. The clips, bones and the state machine that drives it in a fight are listed in
// resources/animation/README.md.
//
//   FighterFigure& figure = object.Add<FighterFigure>(Roster::Get().Hero(id).look);
//   Animator& anim = object.Add<Animator>(FighterFigure::States(), figure);
#pragma once

#include <optional>

#include "engine/animation/skeleton.h"
#include "engine/ui/view.h"
#include "foundation/fighters/roster.h"

namespace engine {
struct StateMachine;
}

namespace brawlora {

class FighterFigure : public Skeleton {
 public:
  /// In the world, from the soles to the top of the head.
  static constexpr float kHeight = 2.7f;
  static constexpr float kApeHeight = 5;

  /// The machine that hero, enemy, ape and allies share.
  static const StateMachine& States();

  /// It shows nothing until it has a look. It starts out looping "idle".
  FighterFigure();
  explicit FighterFigure(const FighterLook& look);

  /// When set, a shadow lies on the ground at this height of the world, and shrinks as the fighter rises.
  std::optional<float> shadowY;

  /// The clip goes on.
  void SetLook(const FighterLook& look);
  /// The same, but the figure shows its old look until a frame has all the pictures of the new one at hand: for a
  /// look that changes as a list is flung.
  void ChangeLook(const FighterLook& look);
  const FighterLook& Look() const { return look_; }
  /// Makes fighters and apes alike about this tall, in place of their heights in the world.
  void SetHeight(float height);

  void Draw(Painter& painter) const override;

 private:
  float UnitFor(const FighterLook& look) const;
  void UpdateUnit();
  void DrawShadow(Painter& painter, float groundY) const;

  FighterLook look_;
  std::optional<float> height_;
};

/// A square widget that a fighter fills, looping "idle_fly_L". Bind it to a `Ref<FighterFigure>` for `SetLook`, `Play`
/// and `flipX`. Wings, capes and strikes may reach outside it.
View FighterPreview(float size);
View FighterPreview(float size, const FighterLook& look);

}  // namespace brawlora
