/*
 * Puts one hero and one enemy into a running fight and checks health, Ki, positions and state
 * flags against worked-out numbers. Most tests start with Face, which puts the hero at x 0 and the
 * enemy at the given gap, and then write the fields they need, such as Ki, since a new fight
 * brings its own. Play sends button input and lets game time pass, while Hurt and direct calls on
 * a fighter act at once. SecondsUntil runs the game up to a condition and returns the time it
 * took, so it serves both as a wait and as a measurement.
 */
#include "battle/controls/button_skill_canvas.h"
#include "battle/fighters/stance.h"
#include "battle/skills/base_active_skill.h"
#include "battle/skills/base_passive_skill.h"
#include "engine/services/device.h"
#include "engine/ui/label.h"
#include "modes/daily_challenge/daily_challenge_data.h"
#include "tests/battle/duel_fixture.h"

namespace brawlora {
namespace {

using HeroTest = Duel;

// The expected values come from the first row of the hero table: at level 7 the story hero has
// maxHp plus 7 times factorIncHealth, and damage grows the same way. The other modes put their own
// factors on these two numbers, except that training fixes damage at 10.
TEST_F(HeroTest, EachModeScalesTheHerosNumbers) {
  Game();
  const CharacterData& row = Tables::Heroes().listCharacterData[0];
  const float health = row.maxHp + 7 * float(row.factorIncHealth), attack = row.damage + 7 * float(row.factorIncDame);
  struct Case {
    std::string mode;
    bool isFree;
    float hp, damage;
  };
  for (const Case& c : std::vector<Case>{{"story", true, health, attack},
                                         {"versus", true, 30 * attack, attack},
                                         {"training", true, health, 10},
                                         {"pvp", true, 2 * health, attack},
                                         {"challenge", true, 2 * health, attack},
                                         {"challenge", false, 3 * health, 3 * attack}}) {
    SCOPED_TRACE(c.mode);
    // Tells the two challenge rows apart, double health when free against triple health and damage
    // when not. It has to be set before Begin, which sets up the fight with its numbers.
    DailyChallengeData::IsFree = c.isFree;
    Begin(c.mode + " hero=0 heroLevel=7");
    EXPECT_EQ(Hero().Hp, c.hp);
    EXPECT_EQ(Hero().MaxHp, c.hp);
    EXPECT_EQ(Hero().Damage, c.damage);
    EXPECT_EQ(Hero().MaxKi, 181);
    // Ki starts at half the maximum with the fraction dropped: 181 / 2 = 90.5 gives 90.
    EXPECT_EQ(Hero().Ki, 90);
  }
}

// The enemy's health goes 1000, 950, 900, 700, so a plain strike takes 50 and the finisher 200.
TEST_F(HeroTest, AComboIsTwoStrikesAndAFinisherThatKnocksDown) {
  Face(3);
  Play(R"(tap melee
          wait 0.25
          expect enemy.hp == 950
          expect hero.ki == 52
          tap melee
          wait 0.25
          expect enemy.hp == 900
          tap melee
          wait 0.25
          expect enemy.hp == 700)");
  // Three presses make four counted hits, so this counter does not equal the number of presses.
  EXPECT_EQ(Match().countHitDamePlayer, 4);
  EXPECT_EQ(Match().idFirstAtk, GameManager::kHeroStruckFirst);
  // The stun of the first strikes must not cut the knock-down short.
  EXPECT_GT(SecondsUntil([] { return !Enemy().isFalling; }), 1);
  EXPECT_FALSE(Hero().isSpecialMeleeAtk);
  EXPECT_EQ(Hero().timePressed, 0);
}

TEST_F(HeroTest, AStrikeLandsOnceAtEveryDistanceWithinItsStepAndReach) {
  Face(3);
  // A negative gap puts the enemy on the hero's left. Health is refilled on each pass, and the
  // exact 950 shows a single landing, as a second one would leave 900.
  for (const float gap : {-4.0f, -2.0f, -0.1f, 0.0f, 0.7f, 2.0f, 4.1f, 4.5f}) {
    Enemy().Hp = kFullHp;
    Place(0, gap);
    Play("tap melee\nwait 0.8");
    EXPECT_EQ(Enemy().Hp, gap < 4.3f ? 950 : kFullHp) << gap;
  }
  // The hero starts 0.8 short of the arena's edge at x 16.8, so the strike's step forward is cut
  // off there.
  Place(16, 16.5f);
  Play("tap melee");
  EXPECT_FLOAT_EQ(Hero().Position().x, 16.8f);
}

TEST_F(HeroTest, AFinisherInterruptedInItsWindUpNeverOpens) {
  Face(14);
  Play("tap melee\nwait 0.25\ntap melee\nwait 0.25\ntap melee");
  // The hit has to fall after the finisher has begun and before its collider opens. The wait of
  // 0.3 s that follows gives an opening that was still pending the time to show itself.
  SecondsUntil([] { return Hero().isSpecialMeleeAtk; });
  Hurt(Hero(), 1);
  Play("wait 0.3");
  EXPECT_FALSE(Hero().collMeleeSpecial->IsActiveSelf());
}

TEST_F(HeroTest, ALungePastTheOpponentHopsOverItAndComesDown) {
  Face(0.5f);
  // The hop moves the object that owns the stance, so its resting height is noted first and must
  // be reached again exactly.
  const float standing = Hero().stance->Owner().position.y;
  Play("tap melee\nwait 0.08");
  EXPECT_GT(Hero().Position().x, Enemy().Position().x);
  EXPECT_GT(Hero().stance->Owner().position.y, standing + 0.5f);
  Play("wait 0.3");
  EXPECT_FLOAT_EQ(Hero().stance->Owner().position.y, standing);
}

TEST_F(HeroTest, TheEnemysFinisherHitsTwiceAsHardAndKnocksDownUnlessItIsBlocked) {
  for (const bool blocks : {false, true}) {
    SCOPED_TRACE(blocks);
    Face(1.5f);
    Hero().Ki = 10;
    if (blocks) Play("press block\nwait 0.05");
    // Opening the collider by hand makes the hit independent of the enemy's own decisions and
    // attack timing.
    Enemy().ActiveCollider(FighterBehaviour::kSpecialMelee, true);
    Play("wait 0.05");
    Enemy().CloseAllCollider();
    if (blocks) {
      EXPECT_EQ(Hero().Ki, 0);
      // A block takes off at most 30 percent, so the loss lies between 0.7 and 1 times the
      // unblocked 2 * kEnemyDamage and is checked as a range.
      EXPECT_GE(Hero().Hp, kFullHp - 2 * kEnemyDamage);
      EXPECT_LE(Hero().Hp, kFullHp - 0.7f * 2 * kEnemyDamage);
      EXPECT_FALSE(Hero().isFalling);
      Play("release block");
    } else {
      EXPECT_EQ(Hero().Hp, kFullHp - 2 * kEnemyDamage);
      EXPECT_TRUE(Hero().isFalling);
    }
  }
}

TEST_F(HeroTest, ABlockPaysInKiAndDropsWhenThatRunsOut) {
  Face(2.5f);
  // Blocking the punch costs 5 Ki, 24 to 19, and the harder hit 10 more, 19 to 9. The last hit
  // finds too little left, so the block drops and the full 100 comes through.
  Hero().Ki = 24;
  Play("press block");
  Enemy().OnMeleeAtk();
  Play("wait 0.1\nexpect hero.ki == 19\nexpect hero.hp == 1000");
  EXPECT_TRUE(Hero().effShield->IsActiveSelf());

  Hurt(Hero(), 100, true);
  EXPECT_EQ(Hero().Ki, 9);
  EXPECT_NEAR(Hero().Hp, 915, 15);
  EXPECT_FALSE(Hero().isFalling);

  const float hp = Hero().Hp;
  Hurt(Hero(), 100);
  EXPECT_EQ(Hero().Hp, hp - 100);
  EXPECT_TRUE(Hero().isHit && !Hero().isBlock);
}

TEST_F(HeroTest, APunchBreaksABlockWithTooLittleKiAndFeedsTheEnemy) {
  Face(2.5f);
  Play("press block");
  // One short of the 5 Ki that blocking a punch costs: nothing is charged, 40 health are lost and
  // the enemy gains 5 Ki.
  Hero().Ki = 4;
  Enemy().OnMeleeAtk();
  Play("wait 0.1\nexpect hero.hp == 960\nexpect hero.ki == 4\nexpect enemy.ki == 5");
}

TEST_F(HeroTest, ABlockedHitLeavesNoLessThanNothingAndNeverKills) {
  Face(8);
  Play("press block");
  Hurt(Hero(), 5000);
  Play("wait 1\nexpect hero.hp == 0\nexpect ended == false\nrelease block");
  Hurt(Hero(), 1);
  EXPECT_TRUE(Hero().isDie && Match().isEndMatch && Match().isSaveMe);
}

TEST_F(HeroTest, ATeleportStrikesFromBehindTheEnemy) {
  Face(9);
  // One under the price of 25, so the hero stays where it is, keeps its Ki and gets the notice
  // instead.
  Hero().Ki = 24;
  Play("tap teleport\nwait 0.3\nexpect hero.x == 0\nexpect hero.ki == 24");
  EXPECT_TRUE(Match().objNotEnoughKI->IsActiveSelf());
  Hero().Ki = 25;
  Play("tap teleport\nexpect hero.ki == 0\nwait 0.7\nexpect enemy.hp == 950");
  EXPECT_FLOAT_EQ(Hero().Position().x, 9.8f);
  EXPECT_TRUE(Hero().IsScalecheck());
  EXPECT_FALSE(Hero().isTeleport);
}

TEST_F(HeroTest, ATeleportCutShortByAKnockDownStillEndsAndTheNextOneRuns) {
  Face(9);
  // Enough for two teleports at 25 each, so the second one can be seen to bring Ki down to 0.
  Hero().Ki = 50;
  Play("tap teleport");
  Hurt(Hero(), 10, true);
  SecondsUntil([] { return !Hero().IsDown(); });
  EXPECT_FALSE(Hero().isTeleport);
  EXPECT_EQ(Hero().stance->Owner().opacity, 1);
  // A cooldown still running would refuse the second teleport, even after the hero is back on its
  // feet.
  SecondsUntil([] { return !Match().btnSkillCanvas->isCdTele; });
  const float enemyX = Enemy().Position().x;
  Play("tap teleport\nexpect hero.ki == 0\nwait 0.3");
  EXPECT_FLOAT_EQ(Hero().Position().x, enemyX + (Hero().Position().x > enemyX ? 0.8f : -0.8f));
}

TEST_F(HeroTest, TheDestructionItemMakesItsStrikeMoreLikely) {
  Face(9);
  const auto strikes = [] {
    int count = 0;
    for (int roll = 0; roll < 20000; ++roll) count += Hero().DrawsDestruction();
    return count;
  };
  const int without = strikes();
  Hero().isDestruction = true;
  const int with = strikes();
  EXPECT_GT(without, 0);
  // Out of 20000 draws this allows under 0.15 percent without the item, and the limits below allow
  // 1.5 to 2.5 percent with it.
  EXPECT_LT(without, 30);
  EXPECT_GT(with, 300);
  EXPECT_LT(with, 500);

  // The strike falls from high above the hero onto the enemy and lands once, a hundredfold.
  Enemy().Hp = Enemy().MaxHp = 50000;
  Enemy().isFeeze = true;
  Hero().OnSkillDestruction();
  // No time has passed since the call, so the freeze ends when the skill starts and not when the
  // strike lands.
  EXPECT_FALSE(Enemy().isFeeze);
  Play("wait 0.5\nexpect enemy.hp == 50000\nwait 1.5\nexpect enemy.hp == 40000");
}

TEST_F(HeroTest, ItStandsOnTheGroundAtEachHeightThatAFighterIsPlacedAt) {
  Face(9);
  for (const float y : {-4.26f, FighterBehaviour::kFloorY, -4.56f}) {
    // Lifting the hero first makes each height a new landing, so a ground flag left from the
    // previous pass cannot satisfy the check.
    Place(0, 9, 3);
    EXPECT_FALSE(Hero().isOnGround) << y;
    Place(0, 9, y);
    EXPECT_TRUE(Hero().isOnGround) << y;
    EXPECT_EQ(Hero().anim->GetFloat("isOnGround"), 1) << y;
  }
}

TEST_F(HeroTest, ACooldownIsCountedInTheDevicesNumberFormat) {
  Game();
  for (const auto& [language, separator] : {std::pair("en", '.'), {"de", ','}, {"vi", ','}}) {
    Device().language = language;
    Face(9);
    Play("tap teleport\nwait 0.5");
    const std::string text = Match().txtCdTeleport->Text();
    EXPECT_EQ(text.size(), 4) << text;
    EXPECT_EQ(text.at(1), separator) << text;
  }
  Device().language = "en";
}

TEST_F(HeroTest, ChargingAddsItsStepEachTickUpToTheMaximum) {
  Face(9);
  Play("press charge");
  const float before = Hero().Ki;
  // Half a second gives 30 steps of 1.064, or 31.92 Ki.
  Play("wait 0.5");
  // Hero 0 has a cap of 250 and 160 Ki at level 0.
  EXPECT_NEAR(Hero().Ki - before, 30 * 1.064f, 0.01f);
  Play("tap melee\nwait 3\nexpect hero.ki == 160\nexpect hero.x == 0\nrelease charge");
  EXPECT_FALSE(Hero().effChargeKI->IsActiveSelf());
}

TEST_F(HeroTest, MovesStopAtTheArenasEdgesAndAtTheWidestGap) {
  Face(9);
  Play("stick -1 0\nwait 3");
  // The enemy stands at 9, so the widest gap is 18, reached well before the arena's left edge at
  // -16.8.
  EXPECT_NEAR(Hero().Position().x, -9, 0.3f);
  // A fight begins in four directions, where a slanted stick moves along its larger axis alone.
  Play("expect texts has \"Move 4 Dir\"\nstick 0.8 0.6\nwait 0.5\nstick 0 0\nexpect hero.x > -8");
  EXPECT_TRUE(Hero().isOnGround);
  Match().OnChangeMoveDir();
  Play("stick 0.8 0.6\nwait 6\nstick 0 0");
  EXPECT_EQ(Hero().Position().x, 16.8f);
  EXPECT_EQ(Hero().Position().y, 6);
  EXPECT_FALSE(Hero().isOnGround || Hero().isMove);

  // Back in four directions, nothing is left of the last diagonal.
  Match().OnChangeMoveDir();
  Play("stick -0.8 -0.6\nwait 0.5\nstick 0 0\nexpect hero.y == 6\nexpect hero.x < 14");
  Play("key S down\nwait 2\nkey S up\nwait 0.1");
  EXPECT_TRUE(Hero().isOnGround && !Hero().isMove);
}

TEST_F(HeroTest, AKnockDownThrowsItBackAndItGetsUpOnTheGround) {
  Face(2);
  for (const float height : {FighterBehaviour::kFloorY, 6.0f}) {
    SCOPED_TRACE(height);
    Place(0, 2, height);
    Hurt(Hero(), 10, true);
    EXPECT_EQ(Time::Scale(), 0.4f);
    EXPECT_NEAR(SecondsUntil([] { return Hero().isStandUp; }), 0.7, 0.05);
    // Read after the first hit. The second one, taken while getting up, costs its 10 health but
    // throws nobody, so the hero still ends at x -7.
    const float hp = Hero().Hp;
    Hurt(Hero(), 10, true);
    Play("tap melee");
    SecondsUntil([] { return !Hero().IsDown(); });
    EXPECT_EQ(Hero().Hp, hp - 10);
    EXPECT_NEAR(Hero().Position().x, -7, 0.01f);
    EXPECT_TRUE(Hero().isOnGround);
    Play("wait 0.5");
    EXPECT_EQ(Hero().anim->StateName(), "Idle");
  }
}

TEST_F(HeroTest, AKnockBackStaysWithinTheWidestGapAndTheArena) {
  Face(9);
  // A throw is 7 long. From -10 it would reach -17 but stops 18 from the enemy, at -13; from -14
  // the arena's edge stops it at -16.8; from 3 it runs its full length to 10.
  for (const auto& [heroX, enemyX, landsAt] : {std::tuple(-10.0f, 5.0f, -13.0f), {-14, -12, -16.8f}, {3, 0, 10}}) {
    Place(heroX, enemyX);
    Hurt(Hero(), 1, true);
    SecondsUntil([] { return !Hero().isFalling; });
    EXPECT_NEAR(Hero().Position().x, landsAt, 0.01f) << heroX << " " << enemyX;
    SecondsUntil([] { return !Hero().IsDown(); });
  }
}

TEST_F(HeroTest, BerserkerAndLastChanceGrowWithTheHpLost) {
  Face(9);
  Hero().isBerseker = Hero().isLastChance = true;
  Hurt(Hero(), 500);
  Hurt(Hero(), 250);
  // 750 of 1000 health are gone, so damage is 100 * 1.75. The bonus follows the total loss;
  // compounding the two hits would give 1.5 * 1.25 = 1.875.
  EXPECT_FLOAT_EQ(Hero().Damage, 175);
  EXPECT_FLOAT_EQ(Hero().incPowerKI, 1.75f * Hero().incPowerKISaved);
}

/// Counts what the animator asks of it.
struct CountedPower : BasePowerSkill {
  int charges = 0, shots = 0;
  void ActiveSkill() override { BeginCharge(1); }
  void OnSkill(bool isValue) override { charges += isValue; }
  void OnAction() override { ++shots; }
};

TEST_F(HeroTest, APowerSkillChargesAndFiresOnceAndAHitMakesItStartOver) {
  Face(9);
  auto& power = Hero().Owner().Add<CountedPower>();
  power.InitCharacter(Hero(), TypeActiveSkill::Skill_Lumbra);
  Hero().activeSkillPower2 = power;
  Hero().Ki = 150;
  Play("tap power2\nexpect hero.ki == 0\nwait 0.6");
  Hero().objSkill = GameObject::Create();
  // The reference turns false once the object is destroyed, which is how the test sees that the
  // interrupted charge removed it.
  const Ref<GameObject> orb = Hero().objSkill;
  Hurt(Hero(), 1);
  Hero().Ki = 150;
  // Ki is full again, so it is the cooldown of the interrupted try that refuses this press.
  Play("wait 1\ntap power2\nexpect hero.ki == 150");
  EXPECT_FALSE(orb);
  EXPECT_EQ(power.shots, 0);

  SecondsUntil([&] { return !power.IsCooldown; });
  Play("tap power2");
  EXPECT_NEAR(SecondsUntil([&] { return power.shots > 0; }), power.TimeSkillCharge, 0.1);
  SecondsUntil([] { return !Hero().IsCasting(); });
  // One charge was interrupted and one completed, which makes two charges but a single shot.
  EXPECT_EQ(power.charges, 2);
  EXPECT_EQ(power.shots, 1);
  EXPECT_EQ(Hero().skillTypeUsing, SkillType::SkillPower2);
}

TEST_F(HeroTest, APassiveSkillRunsOutAndCoolsDownBeforeItStartsAgain) {
  Face(9);
  auto& passive = Hero().Owner().Add<PassiveActiveShield>();
  passive.Init(Hero(), TypePassiveSkill::ActiveShield);
  passive.ActiveSkill();
  EXPECT_NEAR(SecondsUntil([&] { return !passive.isActive; }), passive.TimeRemaining, 0.05);
  // Called during the cooldown, this must not switch the skill on again.
  passive.ActiveSkill();
  EXPECT_TRUE(passive.isCooldown && !passive.isActive);
}

}  // namespace
}  // namespace brawlora
