#include <unistd.h>

#include <fstream>

#include "battle/match/game_manager.h"
#include "engine/draw/screenshot.h"
#include "engine/time/time.h"
#include "tools/bench/figures.h"
#include "tools/playtest/fight_bot.h"
#include "tools/playtest/playtest.h"

namespace brawlora {
namespace {

constexpr int kFights = 100;
/// By then every cache has seen what the fights use.
constexpr int kWarmUpFights = 20;
constexpr int kArenaCount = 6;
constexpr int kFramesInEachArena = 20 * Time::kTicksPerSecond;

double ResidentMebibytes() {
  double pages = 0;
  std::ifstream("/proc/self/statm") >> pages >> pages;
  return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

/// A hero strong enough for its opponent, so that fights run their usual course.
void LoadFight(Playtest& game, int number) {
  game.Do(fmt::format("battle versus hero={} enemy={} arena={}", number % 20 * 5, number % 20 * 5 + 3,
                      number % kArenaCount));
}

}  // namespace

Figures MeasureFights() {
  Playtest game;
  double warmMemory = 0;
  const double began = Time::RealElapsed();
  const Stopwatch watch;
  for (int fight = 0; fight < kFights; ++fight) {
    if (fight == kWarmUpFights) warmMemory = ResidentMebibytes();
    LoadFight(game, fight);
    game.Do("fight");
  }
  return {{"undrawn_fight_speed", (Time::RealElapsed() - began) * 1000 / watch.Milliseconds(), "x"},
          {"memory_growth_over_100_fights", ResidentMebibytes() - warmMemory, "MiB"}};
}

Figures MeasureFightFrames() {
  Playtest game;
  std::vector<double> frames, batches, fill;
  for (int arena = 0; arena < kArenaCount; ++arena) {
    LoadFight(game, arena);
    // The first frame belongs to the change of scene.
    SubmitFrame();
    FightBot bot(game);
    for (int frame = 0; frame < kFramesInEachArena; ++frame) {
      bot.Step();
      const Stopwatch watch;
      game.Tick();
      batches.push_back(SubmitFrame().batches);
      frames.push_back(watch.Milliseconds());
    }
    // After the timed frames, since measuring the fill takes a while.
    fill.push_back(SubmitFrame(true).pixelsFilled / ScreenPixels());
    bot.LetGo();
  }
  return {{"fight_frame_median", Percentile(frames, 0.5), "ms"},
          {"fight_frame_p99", Percentile(frames, 0.99), "ms"},
          {"fight_frame_worst", Percentile(frames, 1), "ms"},
          {"fight_frame_batches", Percentile(batches, 0.5), "batches"},
          {"fight_frame_fill", Percentile(fill, 0.5), "screens"}};
}

}  // namespace brawlora
