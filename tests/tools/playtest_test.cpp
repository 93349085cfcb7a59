/*
 * Drives the playtest commands against a tiny scene whose controls are clickable, hidden, covered
 * or held. Each click appends the button's name to `clicks`, so its text records which buttons
 * fired and in what order.
 */
#include "engine/scene/scene.h"
#include "engine/services/store.h"
#include "engine/ui/widgets.h"
#include "tests/support/play_test.h"

namespace brawlora {
namespace {

/// Plays a small screen of its own in place of the game's.
class PlaytestTool : public PlayTest {
 protected:
  void SetUp() override {
    Game();
    Scene::Register("Sample", [this] {
      const auto button = [this](const std::string& name) {
        return View().Size(100).OnClick({name, [this, name] { clicks += name; }});
      };
      // `b` starts hidden, and `c` lies under a view that fills the same stack and blocks touches.
      Stack({Row(20, {button("a"), button("b").Bind(late).Hidden(), Stack({button("c"), View().Fill().BlockTouches()}),
                      View().Size(200).With<Joystick>(80.0f).Bind(stick)})})
          .Fill()
          .With<Screen>("FormSample")
          .AttachTo(Canvas::Create("Sample", 1000).Owner());
    });
    Scene::Load("Sample");
    Game().Tick();
  }

  std::string clicks;
  // Filled in when the scene is built; the tests use it to reveal `b` later.
  Ref<GameObject> late;
  Ref<Joystick> stick;
};

TEST_F(PlaytestTool, TapsOnlyWhatAFingerCouldReach) {
  Play("tap FormSample/a  # a comment\n\npress a");
  EXPECT_EQ(clicks, "a");
  Play("release a");
  EXPECT_EQ(ErrorOf("tap FormSample/b"), "FormSample/b is hidden; open: FormSample");
  EXPECT_EQ(ErrorOf("tap FormSample/c"), "FormSample/c is covered; open: FormSample");
  // `b` appears after 2, so waiting with a limit of 1 must fail, and waiting again without that
  // limit succeeds.
  stick->After(2, [this] { late->SetActive(true); });
  EXPECT_NE(ErrorOf("until FormSample/b 1"), "");
  Play("until FormSample/b\ntap b\nexpect buttons has FormSample/b\nexpect buttons lacks FormSample/c");
  // One `a` from the tap, one from the press once it was released, then `b`.
  EXPECT_EQ(clicks, "aab");
}

TEST_F(PlaytestTool, HoldsTheStickWhileAnotherFingerTaps) {
  Play("stick 1 0\nstick -0.6 0.8\ntap a");
  // The stick ends at its second position, which has length 1 (0.36 + 0.64), so it is not
  // shortened to fit the circle.
  EXPECT_LT(Distance(stick->Axes(), {-0.6f, 0.8f}), 0.01f);
  EXPECT_EQ(clicks, "a");
  Play("stick 0 0");
  EXPECT_FALSE(stick->IsHeld());
  Play("monkey 20");
  EXPECT_GT(clicks.size(), 1u);
  // Random taps obey the same rule as aimed ones: neither the hidden `b` nor the covered `c` was
  // clicked.
  EXPECT_EQ(clicks.find_first_not_of('a'), std::string::npos);
}

TEST_F(PlaytestTool, RefusesWhatIsMalformedOrUntrue) {
  // With 3 stored, the comparisons below are well formed but false; a key that is absent does not
  // count as 0 either.
  Prefs().SetInt("n", 3);
  for (const char* line :
       {"fly", "wait", "wait 1 2", "wait soon", "wait -1", "release a", "key F13 down", "type x", "expect n ~ 3",
        "expect n == 4", "expect n != 3", "expect n > 3", "expect n lacks 3", "expect absent < 1", "expect absent == 0",
        "shot /dev/null/x.png", "strip x.png 0 1", "open FormNowhere"}) {
    EXPECT_NE(ErrorOf(line), "") << line;
  }
}

TEST_F(PlaytestTool, TimePassesInTheBackgroundAndBetweenRuns) {
  const DateTime start = Clock::Now();
  Prefs().SetInt("kept", 1);
  Play("background 100\nclock 5000\nrestart 1000\nexpect kept == 1");
  // The wall clock moves by 100 + 5000 + 1000. The steady clock leaves out the 5000 by which the
  // clock was set forward, hence 1100.
  EXPECT_NEAR(Clock::Now() - start, 6100, 1);
  EXPECT_NEAR(Clock::SteadyNow() - start, 1100, 1);
}

}  // namespace
}  // namespace brawlora
