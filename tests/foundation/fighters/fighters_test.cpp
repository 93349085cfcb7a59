/*
 * Checks that the roster's looks match the art on disk and that the fighter's state machine and
 * clips behave as combat needs. The state tests set the Animator's parameters, let time pass and
 * compare the names of the states entered meanwhile, so a state entered twice fails as surely as a
 * wrong one. Where the pose matters, they ask the figure for the position of a bone.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/services/resources.h"
#include "foundation/fighters/fighter_figure.h"

namespace brawlora {
namespace {

TEST(RosterTest, EveryRowFindsItsPiecesAndEveryPieceItsColours) {
  const Engine engine;
  const Roster& roster = Roster::Get();
  FighterFigure& figure = GameObject::Create().Add<FighterFigure>();
  // A set, because entries may share pieces and each file should count once.
  std::set<std::string> paths;
  for (const auto* list : {&roster.heroes, &roster.humans, &roster.enemies, &roster.apes, &roster.allies}) {
    for (const RosterEntry& entry : *list) {
      figure.SetLook(entry.look);
      paths.insert(entry.look.PiecePath(PieceSlot::Bust));
      for (const Attachment& attachment : figure.WornSkin().attachments) {
        if (const auto* piece = std::get_if<PictureAttachment>(&attachment)) paths.insert(piece->picture.Path());
        if (const auto* cloth = std::get_if<ClothAttachment>(&attachment)) paths.insert(cloth->picture.Path());
      }
    }
  }
  // A picture that no roster entry wears makes the folder's list longer than the set; the added
  // one stands for the README.
  EXPECT_EQ(paths.size() + 1, Resources::List("art/fighters").size()) << "all but the README are worn";

  const Palette palette = FighterPalette().ForPieces();
  constexpr std::string_view kOpening = "var(--";
  for (const std::string& path : paths) {
    const std::string svg = Resources::Read("art/" + path + ".svg");
    // Each round moves past the opening before it reads up to the bracket, so the next search
    // starts behind the name just read. From "var(--a)" it takes "a", which must be in the palette
    // exactly once.
    for (std::size_t at = svg.find(kOpening); at != std::string::npos; at = svg.find(kOpening, at)) {
      at += kOpening.size();
      const std::string name = svg.substr(at, svg.find(')', at) - at);
      EXPECT_EQ(std::ranges::count(palette, name, &Palette::value_type::first), 1) << path << ": " << name;
    }
  }
  // An index below zero or past the end gives the first hero.
  EXPECT_EQ(&roster.Hero(-1), &roster.Hero(0));
  EXPECT_EQ(&roster.Hero(int(roster.heroes.size())), &roster.Hero(0));
}

class FighterStatesTest : public testing::Test {
 protected:
  FighterStatesTest() {
    // The first frame runs before the listener is connected, so entering the initial state is not
    // noted.
    engine.Tick();
    anim.stateEntered.Connect(object, [this](std::string_view state) { entered += std::string(state) + " "; });
  }

  /// The states entered since the last call, after this much more time.
  std::string After(float seconds) {
    engine.RunFor(seconds);
    return std::exchange(entered, {});
  }

  // Sets both combo parameters together; a count of 0 ends the attack.
  void Strike(int count) {
    anim.SetBool("Attack1", count > 0);
    anim.SetFloat("attackCount", float(count));
  }

  // Members are built in this order: the engine must exist before the object, and the figure
  // before the animator that drives it. The text comes first so that it outlives the objects whose
  // signal writes to it.
  std::string entered;
  Engine engine;
  GameObject& object = GameObject::Create();
  FighterFigure& figure = object.Add<FighterFigure>(Roster::Get().Hero(0).look);
  Animator& anim = object.Add<Animator>(FighterFigure::States(), figure);
};

TEST_F(FighterStatesTest, AComboEntersEachStrikeOnceAndItsFinisherAlwaysEnds) {
  for (const std::string finisher : {"atk_finish_combo", "atk_finish_combo1"}) {
    Strike(1);
    EXPECT_EQ(After(0.25f), "atk_punch ");
    Strike(2);
    EXPECT_EQ(After(0.25f), "atk_kick ");
    Strike(3);
    EXPECT_EQ(After(0.3f), finisher + " ");
    // The finisher returns to Idle although the attack flag is still set and the count still 3,
    // and it does not start over.
    EXPECT_EQ(After(2), "Idle ");
    Strike(0);
    // Selects the other finisher for the second round.
    anim.SetFloat("idMeleeAttack", 1);
  }
}

TEST_F(FighterStatesTest, APowerSkillChargesAndFiresOnceOutOfHitStunAndMelee) {
  anim.SetTrigger("Damage");
  anim.SetBool("isHit", true);
  EXPECT_EQ(After(0.1f), "Hit ");
  // The first use starts from the hit state with isHit still set, the second from the punch begun
  // at the end of the loop. Each state is held for 2 s and must be entered once.
  for (int use = 0; use < 2; ++use) {
    anim.SetBool("isChargeSkill", true);
    EXPECT_EQ(After(2), "ChargeSkill ");
    anim.SetBool("isChargeSkill", false);
    anim.SetBool("isSkillPower", true);
    EXPECT_EQ(After(2), "SkillPower ");
    anim.SetBool("isSkillPower", false);
    Strike(1);
    // The result is dropped on purpose: reading it empties the list, so the punch does not turn up
    // in the next expectation.
    After(0.1f);
  }
}

TEST_F(FighterStatesTest, DamageInterruptsEveryStateButDeath) {
  for (const StateMachine::State& state : FighterFigure::States().states) {
    // The flag is raised only for Die, as otherwise the machine could leave that state by itself
    // before the damage arrives.
    anim.SetBool("isDie", state.name == "Die");
    anim.Play(state.name);
    engine.Tick();
    anim.SetTrigger("Damage");
    engine.Tick();
    EXPECT_EQ(anim.StateName(), state.name == "Die" ? "Die" : "Hit") << state.name;
  }
}

TEST_F(FighterStatesTest, AKnockDownAndADeathBothEndOnTheFeet) {
  anim.SetTrigger("Damage");
  anim.SetBool("isHitFalling", true);
  EXPECT_EQ(After(0.7f), "Fall ");
  // The head has to be near the ground here and above 2 again at the end, so the pose is checked
  // and not just the state's name.
  EXPECT_LT(figure.BonePosition("head").y, 0.6f);
  anim.SetBool("isHitFalling", false);
  anim.SetBool("isStandUp", true);
  EXPECT_EQ(After(0.6f), "StandUp ");
  anim.SetBool("isStandUp", false);
  anim.SetBool("isDie", true);
  EXPECT_EQ(After(3), "Die ");
  anim.SetBool("isDie", false);
  EXPECT_EQ(After(1), "Recover Idle ");
  EXPECT_GT(figure.BonePosition("head").y, 2);
}

TEST_F(FighterStatesTest, StrikesReachTheirHitBoxesEarly) {
  // Added to the bone's position for the part of the hand or foot beyond it. The bone itself must
  // therefore be past 1.1 after 0.07 s to reach 1.3.
  constexpr float kKnuckles = 0.2f;
  for (const auto& [clip, bone] : {std::pair("punch_jab", "far_hand"),
                                   {"punch_cross", "near_hand"},
                                   {"kick_round", "near_foot"},
                                   {"kick_side", "far_foot"},
                                   {"teleport_strike", "far_foot"},
                                   {"finish_palms_quick", "far_hand"},
                                   {"finish_flip_quick", "near_foot"}}) {
    figure.Play(clip, false, 0);
    figure.Advance(0.07f);
    EXPECT_GT(figure.BonePosition(bone).x + kKnuckles, 1.3f) << clip;
  }
}

TEST_F(FighterStatesTest, TheApeHasEveryClipOfTheFighter) {
  figure.SetLook(Roster::Get().Ape(0).look);
  EXPECT_EQ(figure.ClipName(), "idle");
  // States ask for clips by name whichever rig is worn, so a clip that only the fighter had would
  // be missing once the look is an ape.
  for (const auto& [name, clip] : Rig::Load("fighter").Clips()) EXPECT_TRUE(figure.GetRig().FindClip(name)) << name;
}

}  // namespace
}  // namespace brawlora
