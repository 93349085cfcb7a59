// The rules of power skill 1 that the table of power_skills_test.cpp does not show: charge times set by heroes, the
// dash's and the seed's ways, and the charge's hand effects.
#include "battle/projectiles/base_skill.h"
#include "battle/skills/power1/active_skill_nexa_ardo.h"
#include "engine/animation/ghost_trail.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "tests/battle/duel_fixture.h"

namespace brawlora {
namespace {

class Power1Test : public Duel {
 protected:
  static ActiveSKillNexa_Ardo& Power1(FighterBehaviour& fighter) {
    return static_cast<ActiveSKillNexa_Ardo&>(*fighter.activeSkillPower1);
  }

  void HeroFires() {
    Hero().Ki = 100;
    Play("tap power1");
    ASSERT_TRUE(Hero().isChargeSkill);
  }
  void EnemyFires() {
    Enemy().Ki = Enemy().kiUsingPower1 = 100;
    Enemy().aiState = AIState::SkillPower1State;
    Play("wait 0.02");
    ASSERT_TRUE(Enemy().isChargeSkill);
  }
  /// Game seconds from now until the charge ends.
  double ChargeOf(FighterBehaviour& fighter) {
    return SecondsUntil([&] { return !Power1(fighter).isCharging; });
  }
};

TEST_F(Power1Test, SomePickedHeroesChargeInHalfASecondOnBothSidesAndTheRedSolmarOpponentInFourFifths) {
  struct Case {
    std::string battle;
    double hero, enemy;
  };
  const double usual = GameManager::GetInfoActiveSkill(TypeActiveSkill::Skill_Nexa).timecChargeRate;
  for (const Case& c : std::vector<Case>{{"versus hero=0 enemy=0", usual, usual},
                                         {"versus hero=54 enemy=0", 0.5, 0.5},
                                         {"versus hero=0 enemy=63", usual, 0.8},
                                         {"story hero=0 enemy=63", usual, usual}}) {
    SCOPED_TRACE(c.battle);
    // Out of each other's reach.
    Face(30, c.battle);
    HeroFires();
    EXPECT_NEAR(ChargeOf(Hero()), c.hero, 0.05);
    SecondsUntil([] { return !Hero().IsCasting(); });
    EnemyFires();
    EXPECT_NEAR(ChargeOf(Enemy()), c.enemy, 0.05);
  }
}

TEST_F(Power1Test, TheDashEndsTwoBeyondTheOpponentAndComesBackHalfASecondLater) {
  Face(10, "versus hero=14 enemy=0");
  HeroFires();
  SecondsUntil([] { return Hero().isPowerSkill; });
  const double took = SecondsUntil([] { return Hero().Position().x >= 11.99f; });
  EXPECT_NEAR(took, 0.12, 0.04);
  EXPECT_TRUE(Hero().ghostTrail->emitting);
  EXPECT_EQ(Enemy().Hp, kFullHp - 4 * kHeroDamage);
  EXPECT_NEAR(SecondsUntil([] { return Hero().Position().x == 0; }), 0.5, 0.05);
  EXPECT_FALSE(Hero().ghostTrail->emitting);
  EXPECT_FALSE(Hero().collDash->IsActiveSelf());
}

// Straight above or below the opponent, the dash and the seed go level with it instead of along a line of no slope.
TEST_F(Power1Test, ADashOrASeedBetweenFightersLevelInXGoesAtTheOpponentsHeight) {
  for (const int hero : {14, 17}) {
    SCOPED_TRACE(hero);
    Face(8, "versus hero=" + std::to_string(hero) + " enemy=0");
    Place(0, 0);
    Enemy().Owner().position.y = -1;
    Enemy().isOnGround = false;
    Enemy().rig->gravityScale = 0;
    HeroFires();
    GameObject* seed = hero == 17 ? Hero().objSkill.Get() : nullptr;
    SecondsUntil([] { return Hero().isPowerSkill; });
    Play("wait 0.05");
    const Vec2 at = seed ? seed->position : Hero().Position();
    EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y));
    EXPECT_NEAR(at.y, -1, 1.5f);
  }
  EXPECT_FLOAT_EQ(HeightOnLine({3, 1}, {3, -2}, 5), -2);
  EXPECT_FLOAT_EQ(HeightOnLine({0, 0}, {2, 1}, 4), 2);
}

// What the charge puts up in the hands has its hit box off: an opponent close by is struck once, by the throw.
TEST_F(Power1Test, AnObjectHeldInTheChargeHurtsNobodyAndOnlyItsThrowLands) {
  // The orb, the seed, the ray and the balls.
  for (const int hero : {15, 17, 23, 30, 31}) {
    SCOPED_TRACE(hero);
    Face(1.5f, "versus hero=" + std::to_string(hero) + " enemy=0");
    HeroFires();
    SecondsUntil([] { return Hero().isPowerSkill; });
    EXPECT_EQ(Enemy().Hp, kFullHp);
    SecondsUntil([] { return !Hero().IsCasting(); });
    EXPECT_EQ(Enemy().Hp, kFullHp - 4 * kHeroDamage);
  }
}

TEST_F(Power1Test, TheVolleysHandsLightAgainAsTheChargeEndsAndGoOutWithTheDartsThatLeaveATenthOfASecondApart) {
  Face(8, "versus hero=40 enemy=0");
  HeroFires();
  SecondsUntil([] { return Hero().anim->StateName() == "ChargeSkill"; });
  EXPECT_TRUE(Hero().effHandR->IsActiveSelf());
  // Leaving the charge and firing the first dart fall in one tick.
  Hero().ShowHandEffects(false);
  Power1(Hero()).OnSkill(false);
  EXPECT_TRUE(Hero().effHandR->IsActiveSelf());
  SecondsUntil([] { return !Scene::FindAll<BaseSkill>().empty(); });
  EXPECT_FALSE(Hero().effHandR->IsActiveSelf());
  Play("wait 0.25");
  EXPECT_EQ(Scene::FindAll<BaseSkill>().size(), 3u);
}

TEST_F(Power1Test, TheEmberMorelsBallIsItsOwnAndTheEnemysHangsAtOneSideOverItsHead) {
  struct Case {
    std::string battle;
    TargetType side;
    std::string ball;
  };
  for (const Case& c : std::vector<Case>{{"versus hero=38 enemy=0", TargetType::Player, "Power1_16"},
                                         {"versus hero=30 enemy=0", TargetType::Player, "Power1_10"},
                                         {"versus hero=0 enemy=38", TargetType::Enemy, "Power1_16"},
                                         {"versus hero=38 enemy=30", TargetType::Enemy, "Power1_10"}}) {
    SCOPED_TRACE(c.battle);
    Face(8, c.battle);
    FighterBehaviour& thrower = FighterBehaviour::InPlay(c.side);
    if (c.side == TargetType::Player) {
      HeroFires();
    } else {
      EnemyFires();
    }
    SecondsUntil([&] { return thrower.objSkill.Get() != nullptr; });
    EXPECT_EQ(thrower.objSkill->name, c.ball);
    if (c.side == TargetType::Enemy) {
      EXPECT_EQ(thrower.objSkill->position, thrower.Position() + Vec2(-0.5f, 2));
    }
  }
}

TEST_F(Power1Test, InTheDuelModesTheHerosChargeCanMakeTheEnemyEvade) {
  for (const std::string mode : {"versus", "pvp", "challenge"}) {
    SCOPED_TRACE(mode);
    int evasions = 0;
    constexpr int kTries = 8;
    for (int i = 0; i < kTries; ++i) {
      Face(8, mode + " hero=0 enemy=0");
      // Each fight draws the same numbers; these draws make each try toss a coin of its own.
      for (int k = 0; k < i; ++k) Random().Range(0, 2);
      HeroFires();
      Play("wait 0.05");
      evasions += Enemy().aiState == AIState::Appear;
    }
    if (mode == "versus") {
      EXPECT_EQ(evasions, 0);
    } else {
      // It tosses a coin each time.
      EXPECT_GT(evasions, 0);
      EXPECT_LT(evasions, kTries);
    }
  }
}

}  // namespace
}  // namespace brawlora
