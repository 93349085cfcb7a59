/*
 * Plays whole fights, with a bot at the controls or with nobody, to check that they repeat, can be
 * lost, come to an end and do not stall. The first test compares two games tick by tick, the
 * second leaves the hero idle in several modes, and the slow one plays seeded batches of random
 * battles. In those, snapshots of each fighter before and after a stretch of play tell whether it
 * still acts.
 */
#include "engine/core/log.h"
#include "tests/battle/match_fixture.h"
#include "tools/playtest/fight_bot.h"

namespace brawlora {
namespace {

TEST(BotFights, OneSeedGivesOneFightTickForTick) {
  const auto record = [](std::uint64_t seed) {
    // Each recording starts a game of its own, so the second run inherits nothing from the first.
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
  // Comparing inside EXPECT_TRUE keeps a failure short, as the dumps of all ticks are not printed.
  EXPECT_TRUE(record(7) == first);
  // Without this, a game that ignored its seed would pass the check above.
  EXPECT_FALSE(record(8) == first);
}

class IdleHero : public MatchTest {};

TEST_F(IdleHero, LosesInEveryModeThatCanBeLost) {
  constexpr double kLongestIdleFight = 300;
  for (const char* battle : {"story level=12 heroLevel=12", "story level=300 heroLevel=20", "versus enemy=2 level=2",
                             "pvp enemy=3 level=5", "challenge enemy=4", "tower level=3"}) {
    SCOPED_TRACE(battle);
    Play(fmt::format("battle {}", battle));
    ASSERT_TRUE(Game().WaitUntil([] { return Match().isEndMatch; }, kLongestIdleFight));
    // The end of a match does not tell who won, so both sides' health is checked.
    EXPECT_LE(Hero().Hp, 0);
    EXPECT_GT(Enemy().Hp, 0);
  }
}

/// What changes when a fighter moves, charges or attacks.
std::array<float, 4> Traces(const FighterBehaviour& fighter, const FighterBehaviour& opponent) {
  // The fighter's own health is left out, since it can fall without the fighter doing anything.
  return {fighter.Position().x, fighter.Position().y, fighter.Ki, opponent.Hp};
}

constexpr int kBatches = 20, kFightsInABatch = 10;

class BotFightsSlow : public MatchTest, public testing::WithParamInterface<int> {
 protected:
  /// Every mode that can end, with heroes, specials and opponents from all over the tables.
  std::string Battle(int number) {
    RandomGenerator& dice = Game().Dice();
    const int heroCount = static_cast<int>(Tables::Heroes().listCharacterData.size());
    const int hero = dice.Range(0, heroCount);
    // All six are built on each call though one is used, so every mode draws from the dice each
    // time. The fight's number picks by remainder: in a batch of ten, the first four entries come
    // up twice and the last two once.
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
  constexpr int kMostRounds = 80;
  // Set before the game is first asked for. Batches 0 to 19 get seeds 1 to 20.
  options.engine.seed = GetParam() + 1;
  Game();
  const Object listener;
  Log::Written().Connect(listener,
                         [](Log::Level level, std::string_view line) { EXPECT_NE(level, Log::Level::Error) << line; });

  for (int number = 0; number < kFightsInABatch; ++number) {
    const std::string battle = Battle(number);
    SCOPED_TRACE(battle);
    Play("battle " + battle);
    SkipAds();
    for (int round = 0; !Match().isEndMatch; ++round) {
      // Catches a fight in which both sides keep acting but nobody ever wins, which the stall
      // checks would let through.
      ASSERT_LT(round, kMostRounds);
      const auto hero = Traces(Hero(), Enemy());
      Play("fight 12");
      // A match that ended during the round may leave the hero's values unchanged, so that counts
      // as progress too.
      ASSERT_TRUE(Match().isEndMatch || Traces(Hero(), Enemy()) != hero) << "the hero is stuck";

      // Left alone, the enemy must soon do something of its own accord.
      Play("wait 1");
      const auto enemy = Traces(Enemy(), Hero());
      ASSERT_TRUE(Game().WaitUntil([&] { return Match().isEndMatch || Traces(Enemy(), Hero()) != enemy; }, 20))
          << "the enemy is stuck in " << NameOf(Enemy().aiState);
    }
    Play("wait 8");
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, BotFightsSlow, testing::Range(0, kBatches));

}  // namespace
}  // namespace brawlora
