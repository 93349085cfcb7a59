// A fight in which the two fighters stand where a test puts them, with round numbers.
#pragma once

#include "engine/animation/animator.h"
#include "tests/battle/match_fixture.h"

namespace brawlora {

class Duel : public MatchTest {
 protected:
  static constexpr float kFullHp = 1000, kHeroDamage = 100, kEnemyDamage = 40;

  /// The enemy is out of Ki, so it cannot parry.
  void Face(float gap, const std::string& battle = "story") {
    Begin(battle);
    for (FighterBehaviour* fighter : std::initializer_list<FighterBehaviour*>{&Hero(), &Enemy()}) {
      fighter->Hp = fighter->MaxHp = kFullHp;
    }
    Hero().Damage = Hero().damageSaved = kHeroDamage;
    Hero().Ki = 50;
    Enemy().damesSkill = kEnemyDamage;
    Enemy().Ki = 0;
    Place(0, gap);
  }

  void Place(float heroX, float enemyX, float y = FighterBehaviour::kFloorY) {
    Hero().Owner().position = {heroX, y};
    Enemy().Owner().position = {enemyX, y};
    Play("wait 0.05");
  }

  /// The game seconds, which slow motion stretches, until the condition holds.
  double SecondsUntil(const std::function<bool()>& condition) {
    const double start = Time::Elapsed();
    EXPECT_TRUE(Game().WaitUntil(condition, 30));
    return Time::Elapsed() - start;
  }

  static void Hurt(FighterBehaviour& fighter, float damage, bool knocksDown = false) {
    fighter.TakeDamage({.damage = damage, .timeDesEffHit = 0.1f, .isHitFalling = knocksDown});
  }
};

}  // namespace brawlora
