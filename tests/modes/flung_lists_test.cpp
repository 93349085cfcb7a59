// A flung list has what is about to scroll into it rasterised ahead, away from the frame: given the time that the
// window leaves between frames, no frame of a fling waits for a raster, and none leaves a picture out.
#include "engine/draw/screenshot.h"
#include "engine/ui/scroll_view.h"
#include "modes/heroes/form_hero.h"
#include "tests/support/play_test.h"
#include "tools/playtest/commands.h"

namespace brawlora {
namespace {

class FlungLists : public PlayTest {
 protected:
  // Far enough down the road that the strip shows the enemies of open levels.
  FlungLists() { options.set = {"keyTutorialInGame=int:1", "keyTutorialUpgrade=int:1", "levelStoryMax_=int:25"}; }

  /// A frame as the window draws it, and then the time that the window gives the background until the next.
  void Frame() {
    Game().Tick();
    SubmitFrame();
    WaitForRasters();
  }

  struct Tally {
    int rastersMadeOnTheFrame = 0;
    int picturesLeftOut = 0;
    /// How far the row went from where it was, at most.
    float farthest = 0;
  };

  /// Flings the row under that control one way and back, once the screen's own first frames have filled in.
  Tally FlingBothWays(const std::string& control) {
    constexpr float kLength = 700;
    for (int frame = 0; frame < 3; ++frame) Frame();
    const ScrollView& row = *FindControl(control)->control->Owner().GetInParents<ScrollView>();
    const float start = row.Offset();
    const FrameStatistics before = SubmitFrame();
    Tally tally;
    const auto frame = [&] {
      Frame();
      tally.farthest = std::max(tally.farthest, std::abs(row.Offset() - start));
    };
    const Vec2 from = PointOn(control);
    Fling(Game(), from, {-kLength, 0}, frame);
    Fling(Game(), from, {kLength, 0}, frame);
    const FrameStatistics after = SubmitFrame();
    tally.rastersMadeOnTheFrame = after.rastersMadeOnTheFrame - before.rastersMadeOnTheFrame;
    tally.picturesLeftOut = after.picturesLeftOut - before.picturesLeftOut;
    return tally;
  }
};

TEST_F(FlungLists, NoFrameWaitsForARasterNorLeavesAPictureOut) {
  constexpr int kFirstSightsOutsideTheList = 6;
  struct Road {
    std::string in;
    std::string control;
  };
  const Road roads[] = {
      {"until FormMenu\ntap FormMenu/_OnClickHero\nuntil FormHero\nwait 1", "FormHero/_OnClickTile:2"},
      {"tap FormHero/_OnClickBack\nuntil FormMenu\ntap FormMenu/_OnClickPlay\nuntil FormSelectMode\n"
       "tap FormSelectMode/_OnClickStoryMode\nuntil FormStory\nwait 1",
       "FormStory/_OnClickSelectLevel:24"},
  };
  for (const auto& [in, control] : roads) {
    Play(in);
    const Tally tally = FlingBothWays(control);
    EXPECT_GT(tally.farthest, 400) << control;
    // Only what shows for the first time outside the list may keep a frame waiting, or itself wait for one: the
    // highlight of the tile that comes to the middle. A tile that scrolls in, or the hero shown, never does.
    EXPECT_LE(tally.rastersMadeOnTheFrame + tally.picturesLeftOut, kFirstSightsOutsideTheList) << control;
  }
}

}  // namespace
}  // namespace brawlora
