// The skills that throw, of every fighter kind and of each hero that has its own, fired from both sides at a standing
// opponent: each lands for its multiple of the damage base, never hurts its thrower, gives the camera and the dark
// layer back and leaves nothing behind, also when the thrower is struck while it charges. A skill joins with its rows
// and its case of `Use`.
#include <set>

#include "battle/camera/camera_controller.h"
#include "battle/projectiles/base_skill.h"
#include "battle/skills/power1/active_skill_nexa_ardo.h"
#include "engine/scene/scene.h"
#include "foundation/player/variable_system.h"
#include "tests/battle/duel_fixture.h"

namespace brawlora {
namespace {

/// The skill that a row fires. Each has its button, its state of the enemy's AI and its component.
enum class Use { Skill1, Power1 };

struct Row {
  std::string label;
  /// The arguments of the command `battle`. The hero's side fights from the hero, the enemy's from the enemy.
  std::string battle;
  TargetType side;
  Use use;
  /// The damage dealt, in the thrower's damage base.
  float multiple;
  /// The template that the use fires, if it fires one and the row checks it.
  std::string object = "";
  /// Given to the thrower after the set-up, for a kind that no hero or opponent of the modes has.
  std::optional<Characters> kind = std::nullopt;
};

std::string Versus(int hero, int enemy) {
  return "versus hero=" + std::to_string(hero) + " enemy=" + std::to_string(enemy);
}
Row Hero(std::string label, int hero, Use use, float multiple, std::string object = "") {
  return {std::move(label), Versus(hero, 0), TargetType::Player, use, multiple, std::move(object)};
}
Row Enemy(std::string label, int enemy, Use use, float multiple, std::string object = "") {
  return {std::move(label), Versus(0, enemy), TargetType::Enemy, use, multiple, std::move(object)};
}

/// One hero of each kind, with what its power skill 1 fires. The ape has no hero of its own.
struct KindRow {
  const char* kind;
  int hero;
  float power1Multiple;
  const char* power1Object;
  std::optional<Characters> given = std::nullopt;
};
const std::vector<KindRow> kKinds{
    {"Ardo", 0, 4, "Power1_0"},
    {"Brevan", 7, 4, "Power1_1"},
    {"Tibel", 18, 4, "Power1_0"},
    {"Corvek", 14, 4, ""},
    {"Moltar", 15, 4, "Power1_4"},
    {"Quorrin", 16, 4, "Power1_0"},
    {"Pemba", 17, 4, "Power1_13"},
    {"Trelix", 22, 4, "Power1_5"},
    {"Sarvi", 23, 4, "Power1_11"},
    {"Jorvik", 26, 4, "Power1_7"},
    {"BlackArdo", 53, 4, "Power1_8"},
    {"KidBrusk", 30, 4, "Power1_10"},
    {"Virex", 24, 4, "Power1_3"},
    {"Haldr", 34, 4, "Power1_14"},
    {"Hexor", 31, 4, "Power1_6"},
    {"Wendal", 32, 4, "Power1_1"},
    {"Cravos", 25, 4, "Power1_6"},
    {"Dremm", 40, 7, "Power1_17"},
    {"WolfGrey", 39, 4, "Power1_1"},
    {"WolfYellow", 91, 4, "Power1_1"},
    {"Gorvan", 0, 4, "Power1_1", Characters::Gorvan},
    {"Imrel", 90, 4, "Power1_6"},
};

/// Skill 1 of every kind from both sides: half the damage base.
std::vector<Row> Skill1Rows() {
  std::vector<Row> rows;
  for (const KindRow& k : kKinds) {
    for (Row row : {Hero(std::string("hero blast ") + k.kind, k.hero, Use::Skill1, 0.5f),
                    Enemy(std::string("enemy blast ") + k.kind, k.hero, Use::Skill1, 0.5f)}) {
      row.kind = k.given;
      rows.push_back(row);
    }
  }
  // The heroes and opponents whose blast is their own, and the blast each throws.
  for (const auto& [hero, blast] : std::vector<std::pair<int, const char*>>{{35, "Blast16"},
                                                                            {37, "Blast17"},
                                                                            {52, "Blast21"},
                                                                            {56, "Blast21"},
                                                                            {57, "Blast21"},
                                                                            {73, "Blast21"},
                                                                            {82, "Blast21"},
                                                                            {87, "Blast21"},
                                                                            {54, "Blast20"},
                                                                            {21, "Blast13"},
                                                                            {26, "Blast7"},
                                                                            {64, "Blast24"},
                                                                            {38, "Blast18"},
                                                                            {63, "Blast23"}}) {
    rows.push_back(Hero("hero's own blast " + std::to_string(hero), hero, Use::Skill1, 0.5f, blast));
  }
  for (const int enemy : {35, 37, 63, 26, 38, 64}) {
    rows.push_back(Enemy("opponent's own blast " + std::to_string(enemy), enemy, Use::Skill1, 0.5f));
  }
  // This one throws its own blast beside the usual one.
  rows.push_back(Enemy("opponent's two blasts", 52, Use::Skill1, 1));
  rows.push_back({"story opponent's own blast", "story enemy=26", TargetType::Enemy, Use::Skill1, 0.5f, "Blast7"});
  rows.push_back(
      {"opponent's blast by the picked hero", Versus(21, 18), TargetType::Enemy, Use::Skill1, 0.5f, "Blast13"});
  return rows;
}

/// Power skill 1 of every kind from both sides, and of the heroes and opponents with their own.
std::vector<Row> Power1Rows() {
  std::vector<Row> rows;
  for (const KindRow& k : kKinds) {
    if (!k.power1Object) continue;
    for (Row row : {Hero(std::string("hero ") + k.kind, k.hero, Use::Power1, k.power1Multiple, k.power1Object),
                    Enemy(std::string("enemy ") + k.kind, k.hero, Use::Power1, k.power1Multiple, k.power1Object)}) {
      row.kind = k.given;
      rows.push_back(row);
    }
  }
  // The heroes with their own beams, and how each side tells them.
  for (const int pale : {37, 54, 57, 73, 82, 87}) {
    rows.push_back(Hero("pale hero " + std::to_string(pale), pale, Use::Power1, 4, "Power1_15"));
  }
  rows.push_back(Hero("Tibel that is not pale", 74, Use::Power1, 4, "Power1_0"));
  rows.push_back(Enemy("pale opponent", 37, Use::Power1, 4, "Power1_15"));
  rows.push_back(Enemy("not pale as an opponent", 54, Use::Power1, 4, "Power1_0"));
  rows.push_back(Hero("red Solmar", 63, Use::Power1, 4, "Power1_18"));
  rows.push_back(Enemy("red Solmar opponent", 63, Use::Power1, 4, "Power1_18"));
  rows.push_back(Hero("astral Ostrec", 64, Use::Power1, 4, "Power1_18"));
  rows.push_back(Enemy("Ostrec against astral Ostrec", 26, Use::Power1, 4, "Power1_7"));
  rows.push_back(
      {"Ostrec while astral Ostrec is picked", Versus(64, 26), TargetType::Enemy, Use::Power1, 4, "Power1_18"});
  rows.push_back({"story Ardo keeps its kind's beam", "story enemy=65", TargetType::Enemy, Use::Power1, 4});
  // The heroes whose charge is quick and whose beam is their kind's.
  rows.push_back(Hero("quick hero 56", 56, Use::Power1, 4, "Power1_0"));
  rows.push_back(Hero("quick hero 59", 59, Use::Power1, 4, "Power1_1"));
  rows.push_back(Hero("quick hero 65", 65, Use::Power1, 4));
  rows.push_back(Hero("Morel's ember ball", 38, Use::Power1, 4, "Power1_16"));
  rows.push_back(Enemy("Morel's ember ball as an opponent", 38, Use::Power1, 4, "Power1_16"));
  return rows;
}

/// The rows of the skills that charge.
std::vector<Row> PowerRows() { return Power1Rows(); }

std::vector<Row> AllRows() {
  std::vector<Row> rows = Skill1Rows();
  for (Row& row : PowerRows()) rows.push_back(std::move(row));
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
    // Exactly what the one use costs, so that the enemy's blast does not chain.
    Enemy().Ki = Enemy().kiUsingSkill1 = Enemy().kiUsingPower1 = row.use == Use::Skill1 ? 10 : 100;
  }

  void Fire(const Row& row) {
    struct Way {
      const char* button;
      AIState state;
    };
    const Way way =
        row.use == Use::Skill1 ? Way{"skill1", AIState::Skill1State} : Way{"power1", AIState::SkillPower1State};
    idle_ = Enemy().aiState;
    if (row.side == TargetType::Player) {
      Play(std::string("tap ") + way.button);
    } else {
      Enemy().aiState = way.state;
      Play("wait 0.02");
    }
    ASSERT_TRUE(InUse(row)) << "it did not start";
  }

  static bool InUse(const Row& row) {
    const FighterBehaviour& thrower = Thrower(row.side);
    if (row.use == Use::Skill1) return thrower.activeSkillSpam->IsActive;
    const BasePowerSkill& skill = *thrower.activeSkillPower1;
    return skill.isCharging || skill.isSkilling;
  }

  /// Runs the use out, and what it threw.
  std::set<std::string> RunOut(const Row& row) {
    std::set<std::string> seen;
    const auto watch = [&] {
      for (const std::string& name : LiveObjects()) seen.insert(name);
    };
    EXPECT_TRUE(Game().WaitUntil(
        [&] {
          watch();
          return !InUse(row);
        },
        10));
    Game().WaitUntil(
        [&] {
          watch();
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
  for (const Row& row : AllRows()) {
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
  for (const Row& row : PowerRows()) {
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
