// Power skill 2 of every fighter kind and of each hero and opponent with a variant of its own, from both sides, against
// a standing target: it lands for its multiple of the damage base, never hurts its thrower, gives the camera and the
// dark layer back and leaves nothing behind, also when the caster is hit while it charges.
#include <set>

#include "battle/allies/char_help.h"
#include "battle/camera/camera_controller.h"
#include "battle/projectiles/base_skill.h"
#include "battle/projectiles/skills_movement.h"
#include "battle/skills/power2/active_skill_power2.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "tests/battle/duel_fixture.h"

namespace brawlora {
namespace {

struct PowerCase {
  /// The arguments of `battle`.
  std::string battle;
  TargetType caster;
  /// The damage that lands, in multiples of the caster's damage base; and when it is hit while charging.
  float multiple = ActiveSkillPower2::kDamageShare;
  float multipleWhenHit = 0;
  /// The damage comes in this many equal hits, of which the first may knock the target out of the way of the others.
  int pieces = 1;
  /// A kind that no roster row has, put on the fighter after the set-up.
  std::optional<Characters> kind = std::nullopt;
  /// The gap between the fighters.
  float gap = 5;
};

void PrintTo(const PowerCase& c, std::ostream* out) { *out << c.battle; }

std::string Name(const testing::TestParamInfo<PowerCase>& info) {
  std::string name = (info.param.caster == TargetType::Player ? "Hero_" : "Enemy_") + info.param.battle;
  if (info.param.kind) name += "_" + std::string(NameOf(*info.param.kind));
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
}

constexpr float kDragons = ActiveSkillPower2::kDragons * ActiveSkillPower2::kDragonShare;
constexpr TargetType kHero = TargetType::Player, kEnemy = TargetType::Enemy;

std::vector<PowerCase> Cases() {
  std::vector<PowerCase> cases;
  // A hero of each kind, and the heroes with their own variant.
  const std::vector<std::pair<int, float>> heroes{
      {0, 7},  {7, 7},  {18, 7}, {14, 7}, {15, 7}, {16, kDragons}, {17, 7}, {22, 7}, {23, 7}, {27, 7}, {53, 7}, {30, 7},
      {24, 7}, {34, 7}, {31, 7}, {32, 7}, {25, 7}, {40, 7},        {39, 7}, {91, 7}, {90, 7}, {35, 7}, {37, 7}, {52, 7},
      {54, 7}, {56, 7}, {57, 7}, {73, 7}, {82, 7}, {87, 7},        {19, 7}, {20, 7}, {21, 7}, {42, 7}, {43, 7}, {44, 7},
      {71, 7}, {74, 7}, {75, 7}, {81, 7}, {26, 7}, {64, 7},        {38, 7}, {63, 7}, {59, 7}, {65, 7}};
  for (const auto& [id, multiple] : heroes) {
    // The dragons leave before the release, so a hit on the caster does not call them back.
    const bool isDragons = multiple == kDragons;
    const float whenHit = isDragons ? kDragons : 0;
    const int pieces = isDragons ? ActiveSkillPower2::kDragons : 1;
    cases.push_back({"story hero=" + std::to_string(id), kHero, multiple, whenHit, pieces});
    // The same kinds as versus opponents, whose variants follow their own ids.
    cases.push_back({"versus enemy=" + std::to_string(id), kEnemy, multiple, whenHit, pieces});
  }
  cases.push_back({"story", kHero, 7, 0, 1, Characters::Gorvan});
  cases.push_back({"story", kEnemy, 7, 0, 1, Characters::Gorvan});
  // Story opponents with variants of their own.
  for (const int enemy : {65, 19, 20, 21, 38, 39, 52, 54, 26, 32, 33}) {
    cases.push_back({"story enemy=" + std::to_string(enemy), kEnemy});
  }
  return cases;
}

class PowerSkill2Test : public Duel, public testing::WithParamInterface<PowerCase> {
 protected:
  static FighterBehaviour& Caster() { return FighterBehaviour::InPlay(GetParam().caster); }
  static FighterBehaviour& Target() { return Caster().Opponent(); }

  void SetUp() override {
    const PowerCase& c = GetParam();
    Face(c.gap, c.battle);
    if (c.kind) Caster().character = *c.kind;
    // The ape may use its power skills only once it has stood for a while.
    Hero().timerDuringBreak = 100;
    Caster().Ki = 200;
    if (!Caster().IsHero()) Enemy().maxKI = 200;
    // One kind fires the beam of power skill 1. Where that skill's templates are not in the scene, a beam of power
    // skill 2 stands in, which is of the same class.
    auto& power1 = Match().arrPrefabSkillPower1;
    if (Caster().character == Characters::Pemba && power1.empty()) {
      power1.push_back(Match().arrPrefabSkillPower2.at(Power2Prefab::kBeam));
    }
  }

  void Cast() {
    if (Caster().IsHero()) {
      Play("tap power2");
    } else {
      Enemy().aiState = AIState::SkillPower2State;
      Play("wait 0.02");
    }
    ASSERT_TRUE(Caster().isChargeSkill);
    ASSERT_EQ(Caster().powerSkillCount, 1);
  }

  /// Everything it threw has gone by then.
  void WaitItOut() { Play("wait 6"); }

  void ExpectLanded(float multiple) {
    const PowerCase& c = GetParam();
    const float piece = multiple / float(c.pieces) * Caster().DamageBase();
    const float lost = kFullHp - Target().Hp;
    if (c.pieces == 1 || multiple == 0) {
      EXPECT_NEAR(lost, multiple * Caster().DamageBase(), 1e-3);
      return;
    }
    EXPECT_GE(lost, piece - 1e-3);
    EXPECT_LE(lost, multiple * Caster().DamageBase() + 1e-3);
    EXPECT_NEAR(std::fmod(lost + 1e-3f, piece), 0, 2e-3) << "a part of a hit";
  }

  void ExpectCleanedUp() {
    EXPECT_EQ(Caster().Hp, kFullHp) << "it hurt its thrower";
    EXPECT_FALSE(Caster().IsCasting());
    EXPECT_FALSE(Match().bgBlack->IsActiveSelf());
    const CameraController& camera = *Match().cameraController;
    EXPECT_TRUE(camera.isDualTarget);
    EXPECT_FALSE(camera.isZoomIn);
    EXPECT_FALSE(camera.isShowTarget1 || camera.isShowTarget2);
    EXPECT_TRUE(Scene::FindAll<BaseSkill>().empty()) << Scene::FindAll<BaseSkill>().front()->Owner().name;
  }
};

TEST_P(PowerSkill2Test, LandsForItsMultipleAndLeavesNothing) {
  Cast();
  // It darkens the arena and closes in on the caster while it charges.
  Play("wait 0.3");
  EXPECT_TRUE(Match().bgBlack->IsActiveSelf());
  EXPECT_TRUE(Match().cameraController->isZoomIn);
  WaitItOut();
  ExpectLanded(GetParam().multiple);
  ExpectCleanedUp();
}

TEST_P(PowerSkill2Test, AHitWhileChargingCallsItOff) {
  Cast();
  Play("wait 0.3");
  Hurt(Caster(), 1);
  Caster().Hp = kFullHp;
  // Left in the state of its skill, the enemy would punch next; only the skill is under test.
  if (!Caster().IsHero()) Enemy().aiState = AIState::NormalState;
  WaitItOut();
  ExpectLanded(GetParam().multipleWhenHit);
  ExpectCleanedUp();
}

INSTANTIATE_TEST_SUITE_P(EveryKind, PowerSkill2Test, testing::ValuesIn(Cases()), Name);

}  // namespace
}  // namespace brawlora

namespace brawlora {
namespace {

class Power2VariantTest : public Duel {};

TEST_F(Power2VariantTest, EachSidePicksItsTemplateEffectAndChargeByTheIdsItReads) {
  struct Case {
    std::string battle;
    TargetType caster;
    /// The object that the charge or the release puts out, with its hit effect; and the seconds of the charge.
    std::string object;
    int effect;
    float charge;
  };
  const float usual = GameManager::GetInfoActiveSkill(TypeActiveSkill::Skill_Lumbra).timecChargeRate;
  for (const Case& c : std::vector<Case>{
           {"story hero=63", kHero, "Power2_22", 21, ActiveSkillPower2::kQuickCharge},
           {"story hero=34", kHero, "Power2_16", 15, usual},
           {"versus enemy=63", kEnemy, "Power2_22", 21, ActiveSkillPower2::kPaleGiantCharge},
           // The hero's id shortens the opponent's charge too.
           {"story hero=54 enemy=0", kEnemy, "Power2_0", 15, ActiveSkillPower2::kQuickCharge},
           {"story hero=64", kHero, "Power2_23", 21, usual},
           {"versus hero=64 enemy=27", kEnemy, "Power2_23", 16, usual},
           {"versus hero=27 enemy=27", kEnemy, "Power2_7", 16, usual},
           {"story hero=21", kHero, "Power2_13", 5, usual},
           {"versus enemy=37", kEnemy, "Power2_18", 20, usual},
           {"story hero=38", kHero, "Power2_21", 20, usual},
           {"story hero=30", kHero, "Power2_10", 16, usual},
       }) {
    SCOPED_TRACE(c.battle);
    Face(5, c.battle);
    FighterBehaviour& caster = FighterBehaviour::InPlay(c.caster);
    caster.Ki = 200;
    if (caster.IsHero()) {
      Play("tap power2");
    } else {
      Enemy().aiState = AIState::SkillPower2State;
      Play("wait 0.02");
    }
    ASSERT_TRUE(caster.isChargeSkill);
    EXPECT_NEAR(SecondsUntil([&] { return caster.isPowerSkill; }), c.charge, 0.1);
    Play("wait 0.05");
    const auto& skill = static_cast<const ActiveSkillPower2&>(*caster.activeSkillPower2);
    ASSERT_TRUE(skill.objSkill);
    EXPECT_EQ(skill.objSkill->name, c.object);
    EXPECT_EQ(skill.objSkill->Get<BaseSkill>()->idEffHit, c.effect);
    Play("wait 5");
  }
}

TEST_F(Power2VariantTest, InTheDuelsTheOpponentMayDodgeTheHerosCharge) {
  for (const std::string mode : {"pvp", "challenge", "story"}) {
    SCOPED_TRACE(mode);
    Face(5, mode);
    Enemy().Ki = 100;
    // Untouched by the ball, it stays on its feet for the next try.
    Enemy().boxColl2D->SetEnabled(false);
    int dodges = 0;
    constexpr int kTries = 8;
    for (int i = 0; i < kTries; ++i) {
      Hero().Ki = 200;
      Hero().activeSkillPower2->IsCooldown = false;
      Hero().OnSkillPower2();
      Play("wait 0.1");
      ASSERT_TRUE(Hero().isChargeSkill);
      dodges += Enemy().aiState == AIState::Appear;
      Play("wait 3");
      Place(0, 5);
    }
    if (mode == "story") {
      EXPECT_EQ(dodges, 0);
    } else {
      EXPECT_GT(dodges, 0);
    }
  }
}

// The ally flies off for a second and a half after the release; an opponent that casts again within that time must
// not call a second one in beside it.
TEST_F(Power2VariantTest, AnOpponentCastingAgainWhileItsAllyStillLeavesCallsNoSecondOne) {
  Face(5, "versus enemy=18");
  Enemy().maxKI = Enemy().Ki = 400;
  for (int use = 0; use < 2; ++use) {
    SCOPED_TRACE(use);
    Enemy().aiState = AIState::SkillPower2State;
    Play("wait 0.3");
    ASSERT_TRUE(Enemy().IsCasting());
    EXPECT_EQ(Scene::FindAll<CharHelp>().size(), 1u);
    SecondsUntil([] { return !Enemy().IsCasting(); });
  }
  Play("wait 3");
  EXPECT_TRUE(Scene::FindAll<CharHelp>().empty());
}

TEST_F(Power2VariantTest, AStoryOpponentOfTheFirstKindThrowsTheUsualBallUnlessItIsTheOneWithTheVolley) {
  Face(5, "story enemy=65");
  Enemy().Ki = 200;
  Enemy().aiState = AIState::SkillPower2State;
  Play("wait 0.02");
  SecondsUntil([] { return Enemy().isPowerSkill; });
  EXPECT_TRUE(Scene::FindAll<BaseSkill>().empty()) << "it prepares nothing";
  Play("wait 0.3");
  const auto shots = Scene::FindAll<BaseSkill>();
  ASSERT_EQ(shots.size(), 2u);
  EXPECT_EQ(shots[0]->Owner().name, "Power2_17");
  EXPECT_EQ(shots[0]->Owner().tag, "collSkill_Power2_Enemy");
}

TEST_F(Power2VariantTest, TheEndVolleysShotsFlyAtTwentyFiveToTwentyNineUnitsASecond) {
  Face(30, "story hero=35");
  auto& power2 = static_cast<ActiveSkillPower2&>(*Hero().activeSkillPower2);
  std::set<float> speeds;
  for (int volley = 0; volley < 40; ++volley) {
    power2.Run(power2.IEEndAction(0, Characters::Ardo));
    Play("wait 0.15");
    for (const SkillsMovement* shot : Scene::FindAll<SkillsMovement>()) speeds.insert(shot->speed);
  }
  EXPECT_EQ(speeds, (std::set<float>{25, 26, 27, 28, 29}));
}

}  // namespace
}  // namespace brawlora
