/*
 * Tests the enemy fighter: the numbers it starts with in each mode, how it chooses its actions,
 * and how those actions end when a knock-down or death cuts them short. Most tests place the
 * fighters with Face, write the enemy's Ki, roll or state directly, and let the game run until the
 * state changes. While isTesting is on, the enemy carries out the state it is given; a test clears
 * the flag where the enemy has to decide for itself. Choices left to chance are either preset
 * through the stored roll or repeated until they occur.
 */
#include <set>

#include "battle/skills/active_skill_melee_atk.h"
#include "battle/skills/base_active_skill.h"
#include "engine/ui/canvas.h"
#include "foundation/platform/cc_interface.h"
#include "foundation/player/variable_system.h"
#include "modes/ape_planet/data_ape_planet_mode.h"
#include "modes/tower/data_tower_mode.h"
#include "tests/battle/duel_fixture.h"

namespace brawlora {
namespace {

class EnemyTest : public Duel {
 protected:
  static void ExpectNumbers(float hp, float maxKi, float damage) {
    SCOPED_TRACE(NameOf(VariableSystem::gameMode));
    EXPECT_FLOAT_EQ(Enemy().Hp, hp);
    EXPECT_FLOAT_EQ(Enemy().MaxHp, hp);
    EXPECT_FLOAT_EQ(Enemy().maxKI, maxKi);
    // A fight starts with half the Ki, fractions dropped: a maximum of 195 would give 97.
    EXPECT_FLOAT_EQ(Enemy().Ki, std::trunc(maxKi / 2));
    EXPECT_FLOAT_EQ(Enemy().damesSkill, damage);
  }
};

TEST_F(EnemyTest, EachModeGivesItsOwnNumbers) {
  Begin("story level=9");
  // Levels count from 1 and the table from 0, so level 9 is entry 8.
  const LevelData& level = Tables::Levels().lstLevelStory[8];
  ExpectNumbers(level.hpMax, 2 * level.kiMax, level.damesSkill);

  // Hero 0 has 1200 + 120 HP, 30 + 3 attack and 160 + 3 Ki a level, and 30 levels.
  Begin("versus hero=0 heroLevel=10 enemy=5 level=0");
  // The Ki is that of hero 0 at level 10: 160 + 3 * 10 = 190.
  ExpectNumbers(50 * 30, 190, 30);
  Begin("challenge hero=0");
  ExpectNumbers(3 * 2400, 190, 90);
  Begin("pvp enemy=0 level=40");
  // HP and attack follow the level past the hero's 30: 1200 + 120 * 40 = 6000, doubled, and 30 + 3
  // * 40 = 150. Ki stops at level 30, with 160 + 3 * 30 = 250.
  ExpectNumbers(2 * 6000, 250, 150);
  Begin("pvp enemy=0 level=-20");
  // A level below zero counts as 0, which leaves the base values, with HP doubled again.
  ExpectNumbers(2 * 1200, 160, 30);
  Begin("training");
  ExpectNumbers(5'000'000, 500, 0);
  // Each tick of charging adds more, the more Ki it has to hold and the more it starts with.
  EXPECT_FLOAT_EQ(Enemy().incPowerKI, (500.0f - 250) / 500 + 1 + (250.0f + 10) / 5 * 0.002f);

  Play("battle tower level=3\nwait 0.1");
  const DataTowerMode& tower = *DataTowerMode::Instance();
  ExpectNumbers(float(tower.hpCurrent), tower.kiCurrent, float(tower.atkCurrent));
}

TEST_F(EnemyTest, AHurtBossKeepsItsHpAndTheFactorThatItStartedWith) {
  Game();
  // The factor must be in place before the battle begins, because the boss's HP is worked out
  // then.
  CC_Interface::current->factorHpBossApeMode = 2;
  Begin("ape");
  DataApePlanetMode& boss = *DataApePlanetMode::Instance();
  EXPECT_EQ(Enemy().Hp, 2 * boss.hpMax);
  EXPECT_EQ(Enemy().kiUsingPower2, 0);
  // The boss keeps to its style, near or far and whatever its Ki.
  Enemy().aiStyle = AIStyle::StyleSkillPower2;
  for (const bool isFar : {false, true}) EXPECT_EQ(Enemy().AffordableAttacks(isFar), (AttackWeights{0, 0, 0, 100, 0}));

  boss.hpBossCurrent = 777;
  CC_Interface::current->factorHpBossApeMode = 5;
  // Setting up again takes the HP left over from before, but the maximum keeps the factor 2
  // although the setting is now 5.
  Enemy().InitInfor();
  EXPECT_EQ(Enemy().Hp, 777);
  EXPECT_EQ(Enemy().MaxHp, 2 * boss.hpMax);
}

TEST_F(EnemyTest, TheWeightOfWhatItCannotPayForGoesToTheOtherAttacks) {
  Face(3);
  Enemy().aiStyle = AIStyle::None;
  Enemy().CheckAIStylePvp();
  struct Case {
    float ki;
    bool isFar;
    AttackWeights weights;
  };
  constexpr float kThird = 20.0f / 3;
  // Near the hero, the share of what is too dear is split among the rest: at 149 Ki, power2's 20
  // gives four attacks 5 more each. Far away and short of Ki, the punch drops to 0 and its own 20
  // goes to nobody, so at 149 the three others get 20 + 20 / 3 and the sum is 80. With 14 Ki only
  // the punch can be paid for, so it takes 100 at either distance.
  for (const Case& c : std::vector<Case>{{150, true, {20, 20, 20, 20, 20}},
                                         {149, false, {25, 25, 25, 0, 25}},
                                         {99, false, {100.0f / 3, 100.0f / 3, 0, 0, 100.0f / 3}},
                                         {14, false, {100, 0, 0, 0, 0}},
                                         {149, true, {0, 20 + kThird, 20 + kThird, 0, 20 + kThird}},
                                         {99, true, {0, 40, 0, 0, 40}},
                                         {14, true, {100, 0, 0, 0, 0}}}) {
    Enemy().Ki = c.ki;
    const AttackWeights w = Enemy().AffordableAttacks(c.isFar);
    for (const auto member : {&AttackWeights::melee, &AttackWeights::skill1, &AttackWeights::power1,
                              &AttackWeights::power2, &AttackWeights::teleport}) {
      EXPECT_NEAR(w.*member, c.weights.*member, 0.001f) << c.ki << " Ki, far " << c.isFar;
    }
  }
}

TEST_F(EnemyTest, ABotOutOfKiAndFarAwayChargesJustEnoughToTeleport) {
  Face(9, "pvp enemy=2 level=3");
  Enemy().Ki = 10;
  // Presetting the roll and marking it as drawn makes the first decision predictable.
  Enemy().storeRandom = 2;
  Enemy().gotRandom = true;
  Enemy().aiState = AIState::NormalState;
  Match().isTesting = false;
  SecondsUntil([] { return Enemy().aiState == AIState::RegenKI; });
  SecondsUntil([] { return Enemy().aiState != AIState::RegenKI; });
  EXPECT_GE(Enemy().Ki, Enemy().KiUsingTele);
  // Charging stops at the first tick that reaches the price, so the surplus is less than one tick.
  EXPECT_LT(Enemy().Ki, Enemy().KiUsingTele + Enemy().incPowerKI);
}

TEST_F(EnemyTest, LeftToItselfItUsesEveryKindOfAction) {
  Face(8);
  Match().isTesting = false;
  Enemy().aiStyle = AIStyle::None;
  Enemy().CheckAIStylePvp();
  Enemy().maxKI = 400;
  std::set<AIState> seen;
  // The condition never holds, so the wait runs its full length and serves to sample the state.
  // Refilling the hero's HP keeps him from dying, which would end the fight early.
  Game().WaitUntil(
      [&] {
        Hero().Hp = kFullHp;
        seen.insert(Enemy().aiState);
        return false;
      },
      400);
  using enum AIState;
  for (const AIState state : {NormalState, CloseState, MoveState, RegenKI, MeleeState, Skill1State, SkillPower1State,
                              SkillPower2State, TeleportState}) {
    EXPECT_TRUE(seen.contains(state)) << NameOf(state);
  }
}

TEST_F(EnemyTest, AMoveNearTheHeroLeavesItsRollForTheNextDecision) {
  Face(2.5f);
  std::set<int> rolls;
  // Each attempt gives one roll, and the loop stops once two different ones have been seen. Twelve
  // attempts make it very unlikely to miss one of them.
  for (int attempt = 0; attempt < 12 && rolls.size() < 2; ++attempt) {
    Match().isTesting = true;
    Place(0, 2.5f);
    Enemy().Ki = 0;
    Enemy().storeRandom = 0;
    Enemy().gotRandom = true;
    Enemy().aiState = AIState::NormalState;
    Match().isTesting = false;
    // A step up or down to the hero's height arrives at once.
    SecondsUntil([] { return Enemy().aiState != AIState::NormalState; });
    // The move towards the hero's height has already drawn the next roll, which must survive until
    // the decision after it: 0 moves again, 1 attacks.
    ASSERT_TRUE(Enemy().gotRandom);
    const int roll = Enemy().storeRandom;
    rolls.insert(roll);
    SecondsUntil([] { return Enemy().aiState == AIState::CloseState; });
    SecondsUntil([] { return Enemy().aiState != AIState::CloseState; });
    // Out of Ki, the only attack is a punch.
    EXPECT_EQ(Enemy().aiState, roll == 0 ? AIState::MoveState : AIState::MeleeState);
    SecondsUntil([] { return Enemy().aiState != AIState::MeleeState && !Enemy().isMove; });
  }
  EXPECT_EQ(rolls, (std::set<int>{0, 1}));
}

TEST_F(EnemyTest, ItMovesAtTwiceItsSpeedAndRunsUpToAFullCombo) {
  Face(3);
  Enemy().MoveTo({8, FighterBehaviour::kFloorY}, MoveType::Back);
  // Five units, from 3 to 8, in half a second make 10 units a second.
  EXPECT_NEAR(SecondsUntil([] { return Enemy().Position().x > 7.99f; }), 0.5, 0.02);
  // The wall ends a move that would go through it.
  Enemy().aiState = AIState::MoveState;
  Enemy().MoveTo({20, FighterBehaviour::kFloorY}, MoveType::Back);
  SecondsUntil([] { return Enemy().aiState == AIState::CloseState; });
  EXPECT_FLOAT_EQ(Enemy().Position().x, FighterBehaviour::kArenaHalfWidth);
  // Level with each other, both strike to the left.
  Hero().Owner().position = Enemy().Owner().position = {3, FighterBehaviour::kFloorY};
  EXPECT_EQ(ActiveSkill_MeleeAtk::GetPosInc(TargetType::Enemy), -1);
  EXPECT_EQ(ActiveSkill_MeleeAtk::GetPosInc(TargetType::Player), -2);

  // One combo in five breaks off early.
  float mostLost = 0;
  // The best of five attempts is kept, since a single combo may be a short one. All five would
  // break off only about once in 5^5 = 3125 runs. A full combo is four punches of 40, or 160 HP.
  for (int attempt = 0; attempt < 5; ++attempt) {
    Hero().Hp = kFullHp;
    Place(0, 10.5f);
    Enemy().aiState = AIState::MeleeState;
    EXPECT_NEAR(SecondsUntil([] { return Enemy().isAttack; }), 0.9, 0.05);
    SecondsUntil([] { return Enemy().aiState != AIState::MeleeState && !Hero().IsDown(); });
    mostLost = std::max(mostLost, kFullHp - Hero().Hp);
  }
  EXPECT_EQ(mostLost, 4 * kEnemyDamage);
}

TEST_F(EnemyTest, AKnockDownEndsItsComboAndLastsItsFullTime) {
  Face(3);
  Place(10, 12.5f);
  Enemy().aiState = AIState::MeleeState;
  // Long enough for one punch to land before the knock-down, which is why the hero has lost
  // exactly 40 at the end.
  Play("wait 0.2");
  Hurt(Enemy(), 1, true);
  // The two times follow each other: 1.2 seconds until it starts to get up, then 0.6 until it can
  // act again.
  EXPECT_NEAR(SecondsUntil([] { return Enemy().isStandUp; }), 1.2, 0.05);
  EXPECT_NEAR(SecondsUntil([] { return Enemy().aiState == AIState::NormalState; }), 0.6, 0.05);
  EXPECT_FLOAT_EQ(Enemy().Position().x, 16.8f);
  EXPECT_EQ(Hero().Hp, kFullHp - kEnemyDamage);

  // This fall starts at y -3 instead of the default floor height and must still end on the ground.
  Place(0, 2, -3);
  Hurt(Enemy(), 1, true);
  SecondsUntil([] { return Enemy().aiState == AIState::NormalState; });
  EXPECT_TRUE(Enemy().isOnGround && !Enemy().IsDown());
}

TEST_F(EnemyTest, ATeleportThatEndsInAKnockDownDoesNotBarTheNext) {
  Face(9);
  Enemy().OnTeleport();
  // The knock-down comes before the teleport has run its course. Anything still marked as under
  // way would make the enemy refuse the second one.
  Hurt(Enemy(), 1, true);
  Play("wait 3");
  Place(0, 9);
  Enemy().OnTeleport();
  // From 9 on the right, it arrives half a unit beyond the hero at 0.
  Play("wait 0.5\nexpect enemy.x == -0.5");
}

TEST_F(EnemyTest, AParryCostsItKiAndStopsPunchesButNotSkills) {
  Face(3);
  // Whether a punch is parried is left to chance, so HP, Ki and places are restored and the punch
  // repeated until it is.
  for (int attempt = 0; attempt < 100 && !Enemy().isBlock; ++attempt) {
    Enemy().Hp = kFullHp;
    Enemy().Ki = Hero().Ki = 5;
    Place(0, 3);
    Play("tap melee\nwait 0.6");
  }
  Play("expect enemy.ki == 0\nexpect enemy.hp == 1000\nexpect hero.ki == 5");
  // With the block already up, the second punch takes no HP either, but it earns the hero 2 Ki,
  // which the parried one did not.
  Play("tap melee\nwait 0.1\nexpect enemy.hp == 1000\nexpect hero.ki == 7");
  Hurt(Enemy(), 30);
  EXPECT_FALSE(Enemy().isBlock);
  EXPECT_EQ(Enemy().Hp, 970);
}

TEST_F(EnemyTest, ItDiesOnceAndStaysDownButNeverInTraining) {
  Face(3, "training");
  Hurt(Enemy(), 2000);
  Play("expect enemy.hp == 1000\nexpect ended == false");

  Face(2.5f);
  // The enemy dies in mid-combo. The hero's HP is noted just before, so that a punch landing after
  // the death would show.
  Enemy().aiState = AIState::MeleeState;
  Play("wait 0.2");
  const float heroHp = Hero().Hp;
  Hurt(Enemy(), 2000);
  Play("wait 3\nexpect enemy.hp == 0\nexpect won == true");
  EXPECT_EQ(Enemy().anim->StateName(), "Die");
  EXPECT_EQ(Hero().anim->StateName(), "Victory");
  EXPECT_EQ(Hero().Hp, heroHp);
}

TEST_F(EnemyTest, TheComboOfGodAddsATenthForEveryTenHitsWhileItsWindowIsOpen) {
  Face(9);
  // Changed after Face, so the fight keeps the story set-up and only the damage rule sees the
  // other mode.
  VariableSystem::gameMode = GameMode::PowerChallenge;
  Hero().isComboOfGod = true;
  Match().countHitDamePlayer = 26;
  Hurt(Enemy(), 100);
  EXPECT_FLOAT_EQ(Enemy().Hp, 900);
  // Each hit here adds 2 to the count. The first brings 26 to 28 and does plain damage while
  // opening the window; the second makes it 30, three full tens, and so does 130. After 5.1
  // seconds the window has closed and a hit is worth 100 again.
  Hurt(Enemy(), 100);
  EXPECT_FLOAT_EQ(Enemy().Hp, 770);
  Play("wait 5.1");
  Hurt(Enemy(), 100);
  EXPECT_FLOAT_EQ(Enemy().Hp, 670);
}

/// Counts what the animator asks of it.
struct CountedPower : BasePowerSkill {
  int slot = 1, charges = 0, shots = 0;
  void ActiveSkill() override {
    if (!IsCooldown) BeginCharge(slot);
  }
  // Only calls with true are counted, so a call that ends the charge leaves the number alone.
  void OnSkill(bool isValue) override { charges += isValue; }
  void OnAction() override { ++shots; }
};

TEST_F(EnemyTest, AKnockDownStopsAPowerSkillAndTheNextUseChargesInFull) {
  Face(9);
  struct Slot {
    Ref<BasePowerSkill> FighterBehaviour::* skill;
    AIState state;
    int slot;
    float cost;
  };
  // Pointers to members let one loop run both slots, each with its own state and with exactly the
  // Ki that it costs.
  for (const Slot& c : {Slot{&FighterBehaviour::activeSkillPower1, AIState::SkillPower1State, 0, 100},
                        Slot{&FighterBehaviour::activeSkillPower2, AIState::SkillPower2State, 1, 150}}) {
    SCOPED_TRACE(c.slot);
    auto& power = Enemy().Owner().Add<CountedPower>();
    power.slot = c.slot;
    power.InitEnemy(Enemy(), c.slot == 0 ? TypeActiveSkill::Skill_Nexa : TypeActiveSkill::Skill_Lumbra);
    Enemy().*c.skill = power;
    Place(0, 9);
    Enemy().Ki = c.cost;
    Enemy().aiState = c.state;
    Play("wait 0.1");
    EXPECT_TRUE(Enemy().isChargeSkill);
    // The whole price is taken when charging starts, so a knock-down later on does not save it.
    EXPECT_EQ(Enemy().Ki, 0);
    EXPECT_EQ(power.charges, 1);
    Play(fmt::format("wait {}", power.TimeSkillCharge * 0.7f));
    Hurt(Enemy(), 1, true);
    SecondsUntil([] { return Enemy().aiState == AIState::NormalState; });
    EXPECT_EQ(power.shots, 0);

    // What it had charged before the knock-down counts for nothing.
    Enemy().Ki = c.cost;
    Enemy().aiState = c.state;
    // If the earlier 70 percent of the charge carried over, the shot would come after 30 percent
    // of the time.
    EXPECT_NEAR(SecondsUntil([&] { return power.shots > 0; }), power.TimeSkillCharge, 0.1);
    SecondsUntil([&] { return Enemy().aiState != c.state; });
    EXPECT_EQ(power.charges, 2);
    EXPECT_EQ(Enemy().powerSkillCount, c.slot);
  }
}

TEST_F(EnemyTest, ASkillThatRefusesToStartCostsNothingAndFreesTheFighter) {
  Face(9);
  auto& power = Enemy().Owner().Add<CountedPower>();
  power.InitEnemy(Enemy(), TypeActiveSkill::Skill_Lumbra);
  power.IsCooldown = true;
  Enemy().activeSkillPower2 = power;
  Enemy().Ki = 150;
  Enemy().aiState = AIState::SkillPower2State;
  Play("wait 0.05");
  EXPECT_EQ(Enemy().Ki, 150);
  EXPECT_FALSE(Enemy().IsOnSkillPower2);
  EXPECT_NE(Enemy().aiState, AIState::SkillPower2State);
}

TEST_F(EnemyTest, ABotThatDiesWhileChargingItsSpecialGivesTheControlsBack) {
  Face(3, "pvp enemy=2 level=3");
  Enemy().OnUsingSpecialSkill();
  Play("wait 0.5");
  ASSERT_TRUE(Enemy().isTransformSpecial);
  Finish(Enemy());
  Play("wait 0.1");
  EXPECT_FALSE(Enemy().isTransformSpecial || Enemy().IsChargingKi() || Enemy().effChargeKI->IsActiveSelf());
  // The canvas has to accept touches again, or the player's buttons would stay dead.
  EXPECT_TRUE(Match().canvasGroup->blocksRaycasts);
  Play("wait 3");
  EXPECT_FALSE(Enemy().isUsingBreakThrough);
}

TEST_F(EnemyTest, OnceDeadNothingUnderWayRaisesIt) {
  Face(2.5f);
  Enemy().aiState = AIState::MeleeState;
  Play("wait 0.1");
  Finish(Enemy());
  // Raised by hand after the death, as a late hit might do; the dead fighter must clear it and not
  // react.
  Enemy().isHit = true;
  Play("wait 0.05");
  EXPECT_FALSE(Enemy().isHit);
  // Gives the interrupted combo time to carry on, if any step of it were still waiting to run.
  Play("wait 2");
  EXPECT_EQ(Enemy().aiState, AIState::DieState);
  EXPECT_TRUE(Enemy().isDie && !Enemy().isAttack && !Enemy().IsDown());
  EXPECT_EQ(Enemy().anim->StateName(), "Die");
}

}  // namespace
}  // namespace brawlora
