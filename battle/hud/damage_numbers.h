// The numbers that rise from a fighter who loses health: how much, and "Block" above them when the blow was parried.
// Blows that land close together add up in one number, so that a combo reads as a growing sum and not as a swarm.
#pragma once

#include <array>

#include "engine/scene/game_object.h"
#include "foundation/prelude.h"

namespace engine {
class Canvas;
class Label;
}  // namespace engine

namespace brawlora {

class FighterBehaviour;

class DamageNumbers : public Component {
 public:
  explicit DamageNumbers(Canvas& canvas) : canvas_(canvas) {}

 private:
  struct Watch {
    Ref<FighterBehaviour> fighter;
    float lastHp = 0;
    /// The number that is still adding up, and the world point that it rises from.
    Ref<GameObject> popup;
    Ref<Label> amount;
    float sum = 0;
    float sinceBlow = 0;
    float age = 0;
    Vec2 from{};
  };

  void Update() override;
  void Follow(Watch& watch, FighterBehaviour* fighter, bool isHero);
  void Spawn(Watch& watch, bool isHero, bool blocked);
  void Place(Watch& watch) const;

  Ref<Canvas> canvas_;
  /// The hero's, then the enemy's.
  std::array<Watch, 2> watches_;
};

}  // namespace brawlora
