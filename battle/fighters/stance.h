// Where a fighter is drawn, as against where the rules have it. The rules move fighters by jumps and let them stand
// inside each other; the stance turns a jump into a lunge, and one that passes the opponent into a hop over its
// shoulder, keeps the two figures at arm's length, plants the feet and eases the tilt. Bodies and hit boxes stay where
// the rules put them.
#pragma once

#include "engine/scene/game_object.h"
#include "foundation/prelude.h"

namespace brawlora {

class FighterBehaviour;

/// On the child of the fighter's object that holds all that is drawn. Its origin is the chest.
class Stance : public Component {
 public:
  Stance(FighterBehaviour& fighter, float chestHeight);

  /// The child that is mirrored when the figure is, for what belongs in front of it.
  Ref<GameObject> front;
  /// The parent of the anchors, which is kept with the figure so that shots leave from its hands.
  Ref<GameObject> anchors;

  /// The fighter has just jumped this far along x.
  void CatchUp(float jump);

 private:
  void OnEnable() override;
  void LateUpdate() override;
  Vec2 WantedOffset() const;
  float HopHeight() const;

  Ref<FighterBehaviour> fighter_;
  float chestHeight_;
  Vec2 offset_{};
  /// Seconds since the last jump past the opponent began to be shown.
  float hopTime_ = kNoHop;
  static constexpr float kNoHop = 1e9f;
};

}  // namespace brawlora
