/*
 * Tests skeletal animation on a one-arm rig, first through the skeleton alone and then through an
 * animator that drives it by a state machine. Rig and machine are parsed from the JSON texts
 * below, which the bad-data test also alters piece by piece. Signals are written to a shared
 * journal in the order they arrive, and reading it through Taken empties it, so a check sees what
 * happened since the last one.
 */
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/animation/ghost_trail.h"
#include "engine/core/error.h"
#include "engine/draw/camera.h"
#include "engine/draw/screenshot.h"
#include "engine/engine.h"
#include "engine/scene/game_object.h"
#include "engine/services/table.h"

namespace engine {
namespace {

// An arm two units long. "raise" turns it from the right to straight up in one second.
constexpr std::string_view kRig = R"({
  "bones": [{"name": "arm", "rest": [0, 0]}, {"name": "hand", "parent": "arm", "rest": [2, 0]}],
  "clips": {
    "rest": {"keys": [{"time": 0, "bones": {}}, {"time": 0.5, "bones": {}}]},
    "rest_air": {"keys": [{"time": 0, "bones": {}}, {"time": 0.5, "bones": {}}]},
    "turned": {"keys": [{"time": 0, "bones": {"arm": 350}}, {"time": 1, "bones": {"arm": 350}}]},
    "raise": {"loopStart": 0.5, "events": {"begin": 0, "high": 0.75},
              "keys": [{"time": 0, "bones": {}}, {"time": 1, "bones": {"arm": 90}}]}}})";

// A condition names a flag, "not" asks for it to be off, and "new" asks for it to have just been
// raised, so a flag that stays up does not enter its state again. Cast picks its clip by the
// number in "style". While "air" is set, a clip gives way to its "_air" form if the rig has one.
constexpr std::string_view kMachine = R"({
  "parameters": [{"name": "cast", "kind": "bool"}, {"name": "hurt", "kind": "trigger"},
                 {"name": "dead", "kind": "bool"}, {"name": "style", "kind": "float"}, {"name": "air", "kind": "bool"}],
  "variants": [{"suffix": "_air", "when": ["air"]}],
  "fromAnyState": [{"to": "Dead", "when": ["dead"]}, {"to": "Hurt", "when": ["hurt"]},
                   {"to": "Cast", "when": ["new cast"]}],
  "states": [
    {"name": "Idle", "clip": "rest", "loop": true},
    {"name": "Cast", "clip": {"by": "style", "clips": ["raise", "turned"]}},
    {"name": "Hurt", "clip": "rest", "transitions": [{"to": "Idle", "after": 0.2}]},
    {"name": "Dead", "clip": "rest", "locked": true, "transitions": [{"to": "Idle", "when": ["not dead"]}]}]})";

// Changes the first occurrence alone. The text has to contain it, or replace throws
// std::out_of_range.
std::string Replaced(std::string_view text, std::string_view from, std::string_view to) {
  return std::string(text).replace(text.find(from), from.size(), to);
}

class SkeletonTest : public testing::Test {
 protected:
  float ArmAngle() const { return AngleOf(skeleton.BonePosition("hand") - object.position); }
  void Record(Signal<std::string_view>& signal, const std::string& prefix) {
    signal.Connect(object, [this, prefix](std::string_view name) { journal += prefix + std::string(name) + " "; });
  }
  std::string Taken() { return std::exchange(journal, {}); }

  // Members are built in this order and destroyed in reverse: the engine stands before the object
  // created in it, while rig, machine and journal outlive both.
  const Rig rig{TableRow::Parse(kRig, "rig.json")};
  const StateMachine machine{TableRow::Parse(kMachine, "machine.json")};
  std::string journal;
  Engine engine;
  GameObject& object = GameObject::Create();
  Skeleton& skeleton = object.Add<Skeleton>(rig);
};

TEST_F(SkeletonTest, AFollowerStaysOnItsBoneThroughSpeedFlipAndScale) {
  GameObject& glow = object.AddChild();
  glow.Add<BoneFollower>(skeleton, "hand");
  object.position = {10, 1};
  skeleton.flipX = true;
  skeleton.unit = 3;
  skeleton.speed = 2;
  skeleton.Play("raise");
  engine.RunFor(0.25f);
  // At double speed 0.25 s reaches 0.5 s of the clip, an angle of 45 degrees, which the flip
  // mirrors to 135. The arm of 2 at 3 per unit puts the hand 6 away.
  EXPECT_LT(Distance(glow.WorldPosition(), object.position + Direction(135) * 6.0f), 0.01f);
}

TEST_F(SkeletonTest, ABlendStartsFromThePresentPoseAndGoesTheShortWayRound) {
  skeleton.Play("rest");
  skeleton.Play("turned", true, 0.5f);
  EXPECT_NEAR(ArmAngle(), 0, 0.01f);
  engine.RunFor(0.2f);
  // The clip holds 350 degrees, which is -10 by the short way. The long way round would pass
  // through positive angles.
  EXPECT_LT(ArmAngle(), -1);
  EXPECT_GT(ArmAngle(), -9);
  engine.RunFor(0.4f);
  EXPECT_NEAR(ArmAngle(), -10, 0.01f);
}

TEST_F(SkeletonTest, EventsComeOnceARoundAndALoopSkipsItsLeadIn) {
  Record(skeleton.eventReached, "");
  Record(skeleton.completed, "end:");
  skeleton.Play("raise", true);
  skeleton.Advance(1.6f);
  // The first round ends at 1 s and the next begins at 0.5, past "begin", so it ends at 1.5 s. The
  // last 0.1 s reaches 0.6, short of "high" at 0.75.
  EXPECT_EQ(Taken(), "begin high end:raise high end:raise ");
  skeleton.Play("raise", false, 0);
  engine.RunFor(3);
  EXPECT_EQ(Taken(), "begin high end:raise ");
  EXPECT_NEAR(ArmAngle(), 90, 0.01f);
}

TEST_F(SkeletonTest, QueuedClipsFollowAtTheEndOrAfterTheirDelay) {
  skeleton.Play("rest", false);
  skeleton.Queue("raise", false);
  skeleton.Queue("turned", true, 0.2f);
  // The checks fall at 0.45, 0.6 and 0.8 s. "rest" ends at 0.5, and "turned" cuts in 0.2 s later,
  // at 0.7, without waiting for "raise" to end.
  for (const auto& [wait, clip] : {std::pair(0.45f, "rest"), {0.15f, "raise"}, {0.2f, "turned"}}) {
    engine.RunFor(wait);
    EXPECT_EQ(skeleton.ClipName(), clip);
  }
  skeleton.Queue("raise");
  // Play drops what was queued, and an unknown clip leaves the present one running.
  skeleton.Play("rest", false);
  skeleton.Play("no such clip");
  engine.RunFor(2);
  EXPECT_EQ(skeleton.ClipName(), "rest");
}

TEST_F(SkeletonTest, ItIsDrawnInItsSkinAndLeavesGhostsThatFade) {
  const auto redAt = [](Vec2 point) { return Screenshot::Take().At(Camera::MainView().WorldToScreen() * point).r; };
  const float background = redAt({});
  skeleton.AddSkin("red", {{LimbAttachment{{{0, 1, 0.5f, 0.5f}}, {{Color::Hex(0xFF0000)}}}}});
  skeleton.SetSkin("red");
  skeleton.Play("rest");
  GhostTrail& trail = object.Add<GhostTrail>(skeleton);
  trail.emitting = true;
  engine.Tick();
  trail.emitting = false;
  // Moves the body off its ghost, so that the pixel at height 0 shows the ghost alone.
  object.position.y = 3;
  EXPECT_GT(redAt({1, 3}), 0.99f);
  EXPECT_GT(redAt({1, 0}), background + 0.1f);
  engine.RunFor(0.5f);
  EXPECT_EQ(redAt({1, 0}), background);
}

TEST_F(SkeletonTest, BadDataIsRefusedAtLoad) {
  for (const auto& [good, bad] : {std::pair(R"("parent": "arm")", R"("parent": "leg")"),
                                  {R"({"arm": 90})", R"({"leg": 90})"},
                                  {R"("time": 0.5)", R"("time": 0)"},
                                  {R"("loopStart": 0.5)", R"("loopStart": 1)"}}) {
    EXPECT_THROW(Rig(TableRow::Parse(Replaced(kRig, good, bad), "rig.json")), InputError) << bad;
  }
  for (const auto& [good, bad] :
       {std::pair("new cast", "new spell"), {"not dead", "dead < 1"}, {R"("to": "Hurt")", R"("to": "Ache")"}}) {
    EXPECT_THROW(StateMachine(TableRow::Parse(Replaced(kMachine, good, bad), "machine.json")), InputError) << bad;
  }
  // The machine loads without knowing the rig, so a clip the rig lacks comes to light when the
  // animator joins the two.
  const StateMachine lacking(TableRow::Parse(Replaced(kMachine, "turned", "twirled"), "machine.json"));
  EXPECT_THROW(Animator(lacking, skeleton), InputError);
}

class AnimatorTest : public SkeletonTest {
 protected:
  AnimatorTest() {
    // Lets the first state be entered before recording starts, so the journals begin with leaving
    // Idle.
    engine.Tick();
    Record(animator.stateEntered, "+");
    Record(animator.stateLeft, "-");
  }

  Animator& animator = object.Add<Animator>(machine, skeleton);
};

TEST_F(AnimatorTest, ARaisedFlagEntersItsStateOnceEvenWhenItIsInterrupted) {
  animator.SetBool("cast", true);
  animator.SetBool("no such flag", true);
  engine.RunFor(0.1f);
  EXPECT_EQ(Taken(), "-Idle +Cast ");
  // The flag is already up, so this is no new cast: after Hurt the machine settles in Idle
  // although "cast" is still true.
  animator.SetBool("cast", true);
  animator.SetTrigger("hurt");
  engine.RunFor(0.15f);
  EXPECT_EQ(Taken(), "-Cast +Hurt ");
  engine.RunFor(0.15f);
  EXPECT_EQ(Taken(), "-Hurt +Idle ");
}

TEST_F(AnimatorTest, ALockedStateShutsOutTriggersAndTheyDoNotLinger) {
  animator.SetBool("dead", true);
  engine.Tick();
  animator.SetTrigger("hurt");
  // This tick uses up the trigger while Dead is locked; otherwise it would lead to Hurt once the
  // lock is gone.
  engine.Tick();
  animator.SetBool("dead", false);
  engine.RunFor(0.1f);
  EXPECT_EQ(Taken(), "-Idle +Dead -Dead +Idle ");
}

TEST_F(AnimatorTest, SpeedZeroHoldsBothMachineAndSkeleton) {
  animator.Play("Cast");
  engine.RunFor(0.5f);
  EXPECT_NEAR(ArmAngle(), 45, 0.01f);
  animator.speed = 0;
  // At speed 0 the trigger is kept rather than used up, and the first tick at speed 1 acts on it.
  animator.SetTrigger("hurt");
  engine.RunFor(0.5f);
  EXPECT_NEAR(ArmAngle(), 45, 0.01f);
  animator.speed = 1;
  engine.Tick();
  EXPECT_TRUE(animator.IsInState("Hurt"));
}

TEST_F(AnimatorTest, BehavioursAndParametersChooseTheClip) {
  struct Styler : StateBehaviour {
    // Runs before the clip is chosen, so Cast already plays by the new style. 7 lies beyond the
    // two clips and still gives "turned", which has no "_air" form.
    void OnStateEnter(Animator& owner) override { owner.SetFloat("style", 7); }
    void OnStateExit(Animator& /*owner*/) override { ++exits; }
    int exits = 0;
  };
  const Styler& styler = animator.AddBehaviour<Styler>("Cast");
  animator.SetBool("air", true);
  engine.Tick();
  EXPECT_EQ(skeleton.ClipName(), "rest_air");
  animator.SetBool("cast", true);
  engine.Tick();
  EXPECT_EQ(skeleton.ClipName(), "turned");
  EXPECT_EQ(styler.exits, 0);
  animator.Reset();
  EXPECT_EQ(styler.exits, 1);
  // Not "rest_air": Reset clears the parameters as well as leaving the state.
  EXPECT_EQ(skeleton.ClipName(), "rest");
}

}  // namespace
}  // namespace engine
