// Every power skill of every fighter kind, and of each hero that has its own, fired from both sides at a standing
// opponent: each lands for its multiple of the damage base, never hurts its thrower, gives the camera and the dark
// layer back and leaves nothing behind, also when the thrower is struck while it charges.
#include <set>

#include "battle/camera/camera_controller.h"
#include "battle/projectiles/base_skill.h"
#include "battle/skills/power1/active_skill_nexa_ardo.h"
#include "engine/scene/scene.h"
#include "foundation/player/variable_system.h"
#include "tests/battle/duel_fixture.h"

namespace brawlora {
namespace {

enum class Use { Power1 };

struct Row {
  std::string label;
  /// The arguments of the command `battle`. The hero's side fights from the hero, the enemy's from the enemy.
  std::string battle;
  TargetType side;
  Use use;
  /// The damage dealt, in the thrower's damage base.
  float multiple;
  /// The template that the use fires, if it fires one.
  std::string object = "";
  /// Given to the thrower after the set-up, for a kind that no hero or opponent of the modes has.
  std::optional<Characters> kind = std::nullopt;
};

std::string Versus(int hero, int enemy) {
  return "versus hero=" + std::to_string(hero) + " enemy=" + std::to_string(enemy);
}
Row Hero(std::string label, int hero, float multiple, std::string object) {
  return {std::move(label), Versus(hero, 0), TargetType::Player, Use::Power1, multiple, std::move(object)};
}
Row Enemy(std::string label, int enemy, float multiple, std::string object) {
  return {std::move(label), Versus(0, enemy), TargetType::Enemy, Use::Power1, multiple, std::move(object)};
}

/// Power skill 1 of one hero of each kind, on each side, and of the heroes and opponents with their own.
std::vector<Row> Power1Rows() {
  struct KindRow {
    const char* kind;
    int hero;
    float multiple;
    const char* object;
  };
  const std::vector<KindRow> kinds{
      {"Ardo", 0, 4, "Power1_0"},      {"Brevan", 7, 4, "Power1_1"},      {"Tibel", 18, 4, "Power1_0"},
      {"Corvek", 14, 4, ""},           {"Moltar", 15, 4, "Power1_4"},     {"Quorrin", 16, 4, "Power1_0"},
      {"Pemba", 17, 4, "Power1_13"},   {"Trelix", 22, 4, "Power1_5"},     {"Sarvi", 23, 4, "Power1_11"},
      {"Jorvik", 26, 4, "Power1_7"},   {"BlackArdo", 53, 4, "Power1_8"},  {"Virex", 24, 4, "Power1_3"},
      {"Haldr", 34, 4, "Power1_14"},   {"Wendal", 32, 4, "Power1_1"},     {"Dremm", 40, 7, "Power1_17"},
      {"WolfGrey", 39, 4, "Power1_1"}, {"WolfYellow", 91, 4, "Power1_1"},
  };
  std::vector<Row> rows;
  for (const KindRow& k : kinds) {
    rows.push_back(Hero(std::string("hero ") + k.kind, k.hero, k.multiple, k.object));
    rows.push_back(Enemy(std::string("enemy ") + k.kind, k.hero, k.multiple, k.object));
  }
  for (const TargetType side : {TargetType::Player, TargetType::Enemy}) {
    Row ape =
        side == TargetType::Player ? Hero("hero Gorvan", 0, 4, "Power1_1") : Enemy("enemy Gorvan", 0, 4, "Power1_1");
    ape.kind = Characters::Gorvan;
    rows.push_back(ape);
  }
  // The heroes with their own beams, and how each side tells them.
  for (const int pale : {37, 54, 57, 73, 82, 87})
    rows.push_back(Hero("pale hero " + std::to_string(pale), pale, 4, "Power1_15"));
  rows.push_back(Hero("pale Tibel", 74, 4, "Power1_0"));
  rows.push_back(Enemy("pale opponent", 37, 4, "Power1_15"));
  rows.push_back(Enemy("not pale as an opponent", 54, 4, "Power1_0"));
  rows.push_back(Hero("red Solmar", 63, 4, "Power1_18"));
  rows.push_back(Enemy("red Solmar opponent", 63, 4, "Power1_18"));
  rows.push_back(Hero("astral Ostrec", 64, 4, "Power1_18"));
  rows.push_back(Enemy("Ostrec against astral Ostrec", 26, 4, "Power1_7"));
  rows.push_back(
      {"Ostrec while astral Ostrec is picked", Versus(64, 26), TargetType::Enemy, Use::Power1, 4, "Power1_18"});
  rows.push_back({"story Ardo keeps its kind's beam", "story enemy=65", TargetType::Enemy, Use::Power1, 4, ""});
  return rows;
}

class PowerSkillsTest : public Duel {
 protected:
  /// Long enough for whatever flies to land or to leave the arena.
  static constexpr double kLanding = 2.5;

  static FighterBehaviour& Thrower(TargetType side) { return FighterBehaviour::InPlay(side); }

  /// The attack objects in play, by name: those from the templates, and the fighters' hit boxes while shown.
  static std::set<std::string> LiveObjects() {
    std::set<std::string> names;
    for (const BaseSkill* skill : Scene::FindAll<BaseSkill>()) names.insert(skill->Owner().name);
    return names;
  }

  void Prepare(const Row& row) {
    Face(6, row.battle);
    FighterBehaviour& thrower = Thrower(row.side);
    if (row.kind) thrower.character = *row.kind;
    Hero().timerDuringBreak = 1e6f;
    Hero().Ki = 100;
    Enemy().kiUsingPower1 = Enemy().Ki = 100;
  }

  void Fire(const Row& row) {
    idle_ = Enemy().aiState;
    if (row.side == TargetType::Player) {
      Play("tap power1");
    } else {
      Enemy().aiState = AIState::SkillPower1State;
      Play("wait 0.02");
    }
    ASSERT_TRUE(Thrower(row.side).isChargeSkill) << "it did not start";
  }

  /// Runs the use out, and what it threw.
  std::set<std::string> RunOut(const Row& row) {
    std::set<std::string> seen;
    const BasePowerSkill& skill = *Thrower(row.side).activeSkillPower1;
    EXPECT_TRUE(Game().WaitUntil(
        [&] {
          for (const std::string& name : LiveObjects()) seen.insert(name);
          return !skill.isCharging && !skill.isSkilling;
        },
        10));
    Game().WaitUntil(
        [&] {
          for (const std::string& name : LiveObjects()) seen.insert(name);
          return false;
        },
        kLanding);
    return seen;
  }

  /// What the enemy does when it is left alone.
  AIState idle_{};

  void ExpectEverythingGivenBack(const Row& row, float throwerHp = kFullHp) {
    EXPECT_FALSE(Match().bgBlack->IsActiveSelf());
    const CameraController& camera = *Match().cameraController;
    EXPECT_TRUE(camera.isDualTarget);
    EXPECT_FALSE(camera.isZoomIn || camera.isShowTarget1 || camera.isShowTarget2);
    EXPECT_EQ(LiveObjects(), std::set<std::string>());
    EXPECT_FALSE(Thrower(row.side).objSkill);
    EXPECT_EQ(Thrower(row.side).Hp, throwerHp) << "it hurt its thrower";
  }
};

TEST_F(PowerSkillsTest, EachLandsForItsMultipleFromEitherSideAndLeavesNothingBehind) {
  for (const Row& row : Power1Rows()) {
    SCOPED_TRACE(row.label);
    Prepare(row);
    FighterBehaviour& target = Thrower(row.side == TargetType::Player ? TargetType::Enemy : TargetType::Player);
    const float base = Thrower(row.side).DamageBase();
    Fire(row);
    const std::set<std::string> thrown = RunOut(row);
    EXPECT_FLOAT_EQ(kFullHp - target.Hp, row.multiple * base);
    if (!row.object.empty()) {
      EXPECT_TRUE(thrown.contains(row.object)) << "threw " << testing::PrintToString(thrown);
    }
    ExpectEverythingGivenBack(row);
  }
}

TEST_F(PowerSkillsTest, AThrowerStruckWhileItChargesDropsTheUseAndGivesAllBack) {
  for (const Row& row : Power1Rows()) {
    SCOPED_TRACE(row.label);
    Prepare(row);
    FighterBehaviour& target = Thrower(row.side == TargetType::Player ? TargetType::Enemy : TargetType::Player);
    Fire(row);
    Play("wait 0.3");
    Hurt(Thrower(row.side), 1);
    // Its AI would go on to a punch, which is no part of the skill.
    Enemy().aiState = idle_;
    RunOut(row);
    EXPECT_EQ(target.Hp, kFullHp);
    ExpectEverythingGivenBack(row, kFullHp - 1);
  }
}

}  // namespace
}  // namespace brawlora
