#include <fmt/core.h>

#include "engine/draw/screenshot.h"
#include "engine/time/time.h"
#include "tools/bench/figures.h"
#include "tools/playtest/commands.h"
#include "tools/playtest/playtest.h"

namespace brawlora {
namespace {

/// A swipe across most of the row.
constexpr float kFlingLength = 700;
constexpr int kFlingsEachWay = 4;

/// Every frame of a fling, finger and glide, logic and draw submission together.
void Fling(Playtest& game, Vec2 from, float by, std::vector<double>& frames) {
  Fling(game, from, Vec2(by, 0), [&] {
    const Stopwatch watch;
    game.Tick();
    SubmitFrame();
    frames.push_back(watch.Milliseconds());
  });
}

/// Flings the row under that control back and forth: forth, so that the far end comes into view, and back again.
void FlingBackAndForth(Playtest& game, const std::string& control, std::vector<double>& frames) {
  Vec2 from;
  try {
    from = PointOn(control);
  } catch (const CommandFailure& failure) {
    throw InputError(failure.what());
  }
  for (int fling = 0; fling < kFlingsEachWay; ++fling) {
    Fling(game, from, -kFlingLength, frames);
    Fling(game, from, kFlingLength, frames);
  }
}

/// Carries out a line of the script and draws the frame after it, the first of a screen that it opens. Returns how
/// long that frame took.
double MustDo(Playtest& game, std::string_view line) {
  const Json answer = game.Do(line);
  if (!answer["ok"].AsBool()) throw InputError(fmt::format("{}: {}", line, answer["error"].AsString()));
  const Stopwatch watch;
  SubmitFrame();
  return watch.Milliseconds();
}

}  // namespace

Figures MeasureFling() {
  // A player past the lessons, whose calendar gift of the day is taken, so that nothing opens over the menu.
  Playtest game({.set = {"keyTutorialInGame=int:1", "keyTutorialUpgrade=int:1", "keyPrevDay=int:4"}});
  std::vector<double> frames;
  // The very first frame belongs to the start, which has figures of its own.
  MustDo(game, "until FormMenu");
  MustDo(game, "wait 1");
  const double menuFill = SubmitFrame(true).pixelsFilled / ScreenPixels();
  double slowestFirstFrame = 0;
  for (const char* line : {"tap FormMenu/_OnClickHero", "until FormHero", "wait 1"})
    slowestFirstFrame = std::max(slowestFirstFrame, MustDo(game, line));
  FlingBackAndForth(game, "FormHero/_OnClickTile:2", frames);
  for (const char* line : {"tap FormHero/_OnClickBack", "until FormMenu", "tap FormMenu/_OnClickPlay",
                           "until FormSelectMode", "tap FormSelectMode/_OnClickStoryMode", "until FormStory", "wait 1"})
    slowestFirstFrame = std::max(slowestFirstFrame, MustDo(game, line));
  FlingBackAndForth(game, "FormStory/_OnClickSelectLevel:0", frames);
  return {{"fling_frame_p99", Percentile(frames, 0.99), "ms"},
          {"fling_frame_worst", Percentile(frames, 1), "ms"},
          {"first_frame_of_a_screen_worst", slowestFirstFrame, "ms"},
          {"menu_frame_fill", menuFill, "screens"}};
}

}  // namespace brawlora
