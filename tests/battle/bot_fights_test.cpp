#include "engine/core/log.h"
#include "tests/battle/match_fixture.h"
#include "tools/playtest/fight_bot.h"

namespace brawlora {
namespace {

TEST(BotFights, OneSeedGivesOneFightTickForTick) {
  const auto record = [](std::uint64_t seed) {
    Playtest game({.engine = {.seed = seed}});
    game.Do("battle story level=12 heroLevel=12");
    FightBot bot(game);
    std::vector<std::string> ticks;
    for (int tick = 0; tick < 20 * Time::kTicksPerSecond; ++tick) {
      bot.Step();
      game.Tick();
      ticks.push_back(game.Do("match").Dump());
    }
    return ticks;
  };
  const std::vector<std::string> first = record(7);
  EXPECT_TRUE(record(7) == first);
  EXPECT_FALSE(record(8) == first);
}

constexpr int kBatches = 20, kFightsInABatch = 10;

class BotFightsSlow : public MatchTest, public testing::WithParamInterface<int> {
 protected:
  /// Every mode that can end, with heroes, specials and opponents from all over the tables.
  std::string Battle(int number) {
    RandomGenerator& dice = Game().Dice();
    const int heroCount = static_cast<int>(Tables::Heroes().listCharacterData.size());
    const int hero = dice.Range(0, heroCount);
    const std::array modes{fmt::format("story level={}", dice.Range(1, kStoryLevelCount + 1)),
                           fmt::format("story level={}", dice.Range(1, 60)),
                           fmt::format("versus enemy={} level={}", dice.Range(0, heroCount), dice.Range(0, 5)),
                           fmt::format("pvp enemy={} level={}", dice.Range(0, heroCount), dice.Range(0, 20)),
                           fmt::format("challenge enemy={}", dice.Range(0, 24)),
                           std::string("ape")};
    return fmt::format("{} hero={} heroLevel={} breakthrough={}", modes[number % modes.size()], hero, dice.Range(0, 30),
                       dice.Range(0, 6));
  }
};

TEST_P(BotFightsSlow, EveryFightEndsAndNoFighterStalls) {
  constexpr int kLongestFight = 900, kLongestStillness = 20;
  options.engine.seed = GetParam() + 1;
  Game();
  const Object listener;
  Log::Written().Connect(listener, [](Log::Level level, std::string_view line) { EXPECT_NE(level, Log::Level::Error) << line; });

  for (int number = 0; number < kFightsInABatch; ++number) {
    const std::string battle = Battle(number);
    SCOPED_TRACE(battle);
    Play("battle " + battle);
    // A fighter that neither moves nor gains or spends Ki for long is stuck.
    std::map<std::string, std::pair<std::string, int>> lastSignOfLife;
    for (int second = 0; !Match().isEndMatch; ++second) {
      ASSERT_LT(second, kLongestFight);
      const Json match = Play("fight 1");
      for (const char* side : {"hero", "enemy"}) {
        const std::string sign = match[side]["x"].Dump() + match[side]["y"].Dump() + match[side]["ki"].Dump();
        auto& [last, since] = lastSignOfLife[side];
        if (std::exchange(last, sign) != sign) since = second;
        ASSERT_LT(second - since, kLongestStillness) << side << " in " << match.Dump();
      }
    }
    Play("wait 8");
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, BotFightsSlow, testing::Range(0, kBatches));

}  // namespace
}  // namespace brawlora
