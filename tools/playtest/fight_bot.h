// A fair, average player. It sees what a person sees, takes about a quarter of a second to make up its mind, and acts
// through the joystick and the fight buttons alone, with one finger on each side.
#pragma once

#include <optional>

#include "engine/core/ref.h"
#include "foundation/prelude.h"

namespace engine {
class Image;
}

namespace brawlora {

class GameManager;
class Playtest;

class FightBot {
 public:
  explicit FightBot(Playtest& player) : player_(player) {}

  /// Call before each tick. While no match runs the bot keeps its hands off.
  void Step();
  /// Lifts both fingers.
  void LetGo();

 private:
  /// A button that is down for so long, or with no button a walk towards the enemy.
  struct Plan {
    Ref<Image> button;
    float seconds = 0;
    bool holds = false;
  };

  Plan Decide(const GameManager& game);
  std::optional<Plan> Defence(const GameManager& game);
  std::optional<Plan> PowerSkill(const GameManager& game);
  bool Chance(float share);
  void Steer(const GameManager& game);

  Playtest& player_;
  Plan plan_;
  bool pressDue_ = false;
};

}  // namespace brawlora
