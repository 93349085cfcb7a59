/*
 * Throws the first skill from both sides of a duel and checks its price, flight, damage and look.
 * The hero is played by scripted taps, while the enemy is handed some Ki and put into Skill1State,
 * after which its own AI throws. Either way the blast becomes a SkillsMovement object in the
 * scene, which the tests find there and judge by name, tag and direction. Face starts a new fight,
 * so changes to a fighter have to come after it.
 */
#include <set>

#include "battle/projectiles/skills_movement.h"
#include "battle/skills/skill1/active_skill1_spam.h"
#include "engine/scene/scene.h"
#include "foundation/player/variable_system.h"
#include "tests/battle/duel_fixture.h"

namespace brawlora {
namespace {

class Skill1Test : public Duel {
 protected:
  static std::vector<SkillsMovement*> Shots() { return Scene::FindAll<SkillsMovement>(); }
  // Empty unless exactly one blast is in the air, so comparing it with a name also fails when none
  // or two were thrown.
  static std::string ShotName() {
    const auto shots = Shots();
    return shots.size() == 1 ? shots.front()->Owner().name : "";
  }
};

// A blast costs 15 Ki, which leaves 35 after the first and 20 after the second. The refused press
// in between must not change the 35.
TEST_F(Skill1Test, TheHerosBlastLeavesTheHandAndLandsForHalfTheDamageBase) {
  Face(6);
  Play("tap skill1");
  EXPECT_EQ(Hero().Ki, 35);
  EXPECT_TRUE(Hero().isSkill1);
  EXPECT_TRUE(Hero().effHandR->IsActiveSelf());
  ASSERT_EQ(Shots().size(), 1u);
  const SkillsMovement& shot = *Shots().front();
  EXPECT_EQ(shot.Owner().tag, "collSkill_Spam");
  EXPECT_EQ(shot.types, TargetType::Player);
  EXPECT_EQ(shot.idEffHit, 2);
  // Nearly all of the direction points right, towards the enemy.
  EXPECT_GT(shot.vtMoves.x, 0.9f);

  // A second press within the cooldown is refused, and costs nothing.
  Play("wait 0.1\ntap skill1");
  EXPECT_EQ(Hero().Ki, 35);
  SecondsUntil([] { return Enemy().Hp < kFullHp; });
  EXPECT_EQ(Enemy().Hp, kFullHp - kHeroDamage / 2);
  EXPECT_FALSE(Enemy().isFalling);
  Play("wait 0.3");
  EXPECT_TRUE(Shots().empty());
  EXPECT_FALSE(Hero().isSkill1);
  EXPECT_FALSE(Hero().effHandR->IsActiveSelf());
  Play("tap skill1");
  EXPECT_EQ(Hero().Ki, 20);
}

TEST_F(Skill1Test, APauseHoldsTheBlastAndItsPhaseWhereTheyAre) {
  Face(10);
  Play("tap skill1\nwait 0.05\nkey Esc down\nkey Esc up\nwait 0.05");
  ASSERT_TRUE(Match().isPaused);
  ASSERT_EQ(Shots().size(), 1u);
  // Read once the pause holds, so that two more seconds can be compared with it exactly.
  const Vec2 where = Shots().front()->Owner().position;
  Play("wait 2");
  EXPECT_EQ(Shots().front()->Owner().position, where);
  EXPECT_TRUE(Hero().isSkill1);
  Match().Resume();
  SecondsUntil([] { return Enemy().Hp < kFullHp; });
  EXPECT_EQ(Enemy().Hp, kFullHp - kHeroDamage / 2);
}

TEST_F(Skill1Test, EachHeroThrowsTheBlastOfItsKindOrItsOwn) {
  struct Case {
    int hero;
    std::string blast;
  };
  for (const Case& c :
       std::vector<Case>{{0, "Blast0"}, {35, "Blast16"}, {7, "Blast1"}, {64, "Blast24"}, {38, "Blast18"}}) {
    SCOPED_TRACE(c.hero);
    Face(12, "story hero=" + std::to_string(c.hero));
    Play("tap skill1");
    EXPECT_EQ(ShotName(), c.blast);
  }
}

TEST_F(Skill1Test, SomeOpponentsThrowTheirHerosBlastBesideOrInPlaceOfTheirKinds) {
  struct Case {
    int enemy;
    // A multiset, because the order in which the scene lists the blasts does not matter while two
    // of the same name would.
    std::multiset<std::string> blasts;
  };
  for (const Case& c : std::vector<Case>{{0, {"Blast0"}},
                                         {35, {"Blast16"}},
                                         {52, {"Blast21", "Blast0"}},
                                         {26, {"Blast7"}},
                                         {64, {"Blast14"}},
                                         {30, {"Blast8"}}}) {
    SCOPED_TRACE(c.enemy);
    Face(12, "versus enemy=" + std::to_string(c.enemy));
    // Exactly the price of one throw, so a second round cannot add to the blasts counted below.
    Enemy().Ki = Enemy().kiUsingSkill1 = 10;
    Enemy().aiState = AIState::Skill1State;
    Play("wait 0.02");
    std::multiset<std::string> thrown;
    for (const SkillsMovement* shot : Shots()) thrown.insert(shot->Owner().name);
    EXPECT_EQ(thrown, c.blasts);
    if (c.enemy == 30) {
      EXPECT_EQ(Shots().front()->idEffHit, 12);
    }
  }
}

// The blast leaves between 0.2 s and 0.3 s after the tap; that of an ordinary hero is there right
// after it. The character is changed by hand once the fight is set up.
TEST_F(Skill1Test, TheApesBlastLeavesAfterItsWindUp) {
  Face(12);
  Hero().character = Characters::Gorvan;
  Play("tap skill1\nwait 0.2");
  EXPECT_TRUE(Shots().empty());
  Play("wait 0.1");
  EXPECT_EQ(ShotName(), "Blast25");
}

TEST_F(Skill1Test, TheEnemysBlastFliesAtTheHeroAndHurtsIt) {
  Face(6);
  Enemy().Ki = Enemy().kiUsingSkill1 = 10;
  Enemy().aiState = AIState::Skill1State;
  Play("wait 0.02");
  ASSERT_EQ(Shots().size(), 1u);
  EXPECT_EQ(Shots().front()->Owner().tag, "collSkill_Spam_Enemy");
  EXPECT_LT(Shots().front()->vtMoves.x, -0.9f);
  SecondsUntil([] { return Hero().Hp < kFullHp; });
  EXPECT_EQ(Hero().Hp, kFullHp - kEnemyDamage / 2);
  // Out of Ki, it always stops after one.
  SecondsUntil([] { return Enemy().aiState != AIState::Skill1State; });
  EXPECT_FALSE(Enemy().IsOnSkill1);
  EXPECT_EQ(Enemy().Ki, 0);
}

// Of the 59 gaps between 60 throws, three in four should be chained, which is about 44. The limits
// leave some nine or more on either side for chance.
TEST_F(Skill1Test, WhileItCanPayTheEnemyThrowsAgainThreeTimesInFour) {
  Face(30);
  // Enough Ki for all the throws, so that running out never ends a chain.
  Enemy().Ki = 1e6f;
  Enemy().kiUsingSkill1 = 1;
  int throws = 0, chained = 0;
  bool stopped = false;
  double lastThrow = 0;
  Enemy().aiState = AIState::Skill1State;
  while (throws < 60) {
    SecondsUntil([] { return Enemy().isSkill1; });
    const double now = Time::Elapsed();
    // Only a throw that the enemy chained itself has a gap worth measuring. After a stop the test
    // puts it back into the state at once.
    if (throws > 0 && !stopped) {
      // The active phase and the pause before the next.
      EXPECT_GE(now - lastThrow, 0.35 - 1e-3);
      ++chained;
    }
    lastThrow = now;
    ++throws;
    SecondsUntil([] { return !Enemy().isSkill1; });
    Play("wait 0.02");
    // Read shortly after the active phase ends, when the enemy has already chosen between another
    // throw and leaving the state.
    stopped = Enemy().aiState != AIState::Skill1State;
    if (stopped) {
      EXPECT_FALSE(Enemy().IsOnSkill1);
      Enemy().aiState = AIState::Skill1State;
    }
  }
  EXPECT_GT(chained, 35);
  EXPECT_LT(chained, 55);
}

}  // namespace
}  // namespace brawlora
