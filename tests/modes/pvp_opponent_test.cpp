/*
 * Checks how a PvP opponent is put together: the identity it wears, how strong it should be, and
 * the hero and level that carry its battle power. Identities come from a server reply or from
 * random draws and must fit the given tables. The power tests pass a league to Maker::Size, then
 * work out the chosen hero's power again from the character table and compare. Where a result is
 * drawn at random, a loop repeats the draw, since a single one could pass by luck.
 */
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "engine/engine.h"
#include "foundation/player/data_cache.h"
#include "foundation/player/variable_system.h"
#include "modes/heroes/form_hero.h"
#include "modes/pvp/leagues.h"
#include "modes/pvp/opponent_maker.h"

namespace brawlora {
namespace {

namespace Maker = OpponentMaker;

// Valid nations are 0 to 9 and valid avatars 0 to 19, so 10 and 20 in the replies below are the
// first numbers out of range.
constexpr Maker::ProfileTables kTables{.nations = 10, .avatars = 20};

// The whole name has to match, and the first digit is never zero: Stick100000 to Stick999999 pass,
// while Stick012345 or a longer number does not.
bool IsStickName(const std::string& name) { return std::regex_match(name, std::regex("Stick[1-9][0-9]{5}")); }

class PvpOpponent : public testing::Test {
 protected:
  // Members are built before the constructor's body runs, so the engine already exists when the
  // character data is asked for.
  PvpOpponent() { DataCache::GetDataChar(); }

  /// A league whose opponents have exactly the player's power.
  static League EvenLeague(std::vector<RankID> ranks) {
    League league = Leagues::All().front();
    league.rankCanPlay = std::move(ranks);
    // With both ends of each range at one, the multiplier has no spread, and a test can expect the
    // selected power back exactly.
    for (BpOppnent& range : league.lstBgOppnentData) range.minValue = range.maxValue = 1;
    return league;
  }

  Engine run;
};

TEST_F(PvpOpponent, TheRanksFollowTheBattlePowerMultipliers) {
  const std::vector<PvpRankRow>& ranks = Maker::Ranks();
  ASSERT_EQ(ranks.size(), VariableSystem::lstRatioBP.size());
  for (int place = 0; place < std::ssize(ranks); ++place) {
    SCOPED_TRACE(place);
    // A rank's place in the table must equal the value VariableSystem gives it, because the
    // lookups tested below return places that are used as indexes into this table.
    EXPECT_EQ(VariableSystem::SetValueRank(ranks[place].rank), place);
    EXPECT_FLOAT_EQ(ranks[place].ratio, VariableSystem::lstRatioBP[place]);
    EXPECT_LT(ranks[place].bpMin, ranks[place].bpMax);
  }
}

TEST_F(PvpOpponent, AServerRowLendsItsIdentityWithinTheTables) {
  struct Case {
    const char* reply;
    std::string name;
    int nation, avatar;
  };
  for (const Case& row : {
           // Two rows are offered here and the first is the one lent. Its numbers are quoted text,
           // while the next reply has them as plain numbers; both forms must be read.
           Case{R"({"data":[{"Name":"Ash","IdNational":"3","IdAvt":"7"},{"Name":"Bo"}]})", "Ash", 3, 7},
           {R"({"data":[{"Name":"Ash","IdNational":4,"IdAvt":19}]})", "Ash", 4, 19},
           // Too long a text is no avatar, and numbers beyond the tables count as the first entry.
           {R"({"data":[{"Name":"Ash","IdNational":"3","IdAvt":"123"}]})", "Ash", 3, 0},
           {R"({"data":[{"Name":"Ash","IdNational":"10","IdAvt":"20"}]})", "Ash", 0, 0},
           {R"({"data":[{"Name":"Ash","IdNational":"-1","IdAvt":"-1"}]})", "Ash", 0, 0},
           {R"({"data":[{"Name":"Ash","IdNational":"NULL"}]})", "Ash", 0, 0},
       }) {
    SCOPED_TRACE(row.reply);
    const std::optional<PvpIdentity> identity = Maker::ReadRandomUser(row.reply, "Mira", kTables);
    // An assertion rather than an expectation, because the lines below dereference the optional.
    ASSERT_TRUE(identity);
    EXPECT_EQ(identity->name, row.name);
    EXPECT_EQ(identity->nation, row.nation);
    EXPECT_EQ(identity->avatar, row.avatar);
  }
}

TEST_F(PvpOpponent, NoUsableRowLendsNothingAndThePlayersOwnNameIsNeverBorrowed) {
  // In turn these cover text that is not JSON, a list without rows, data that is not a list, and a
  // reply with no data at all.
  for (const char* reply : {"", "<html>data</html>", R"({"data":[]})", R"({"data":{}})", R"({"rows":[{}]})"}) {
    EXPECT_FALSE(Maker::ReadRandomUser(reply, "Mira", kTables)) << reply;
  }
  const std::optional<PvpIdentity> own = Maker::ReadRandomUser(R"({"data":[{"Name":"Mira"}]})", "Mira", kTables);
  // A row bearing the player's name still gives an identity, unlike the replies above; only the
  // name is replaced by a made-up one.
  ASSERT_TRUE(own);
  EXPECT_TRUE(IsStickName(own->name)) << own->name;
}

TEST_F(PvpOpponent, MadeUpIdentitiesStayWithinTheTables) {
  for (int draw = 0; draw < 200; ++draw) {
    const PvpIdentity made = Maker::MadeUpIdentity(kTables);
    ASSERT_GE(made.nation, 0);
    ASSERT_LT(made.nation, kTables.nations);
    ASSERT_GE(made.avatar, 0);
    ASSERT_LT(made.avatar, kTables.avatars);
    // Two nations' players go by given names and surnames; everyone else is a "Stick" with six digits.
    EXPECT_EQ(IsStickName(made.name), made.nation != 5 && made.nation != 6) << made.nation << " " << made.name;
  }
}

TEST_F(PvpOpponent, TheTypeFollowsTheWinRateOnceMatchesCount) {
  struct Case {
    float winRate;
    TypeOppnent type;
  };
  // The values sit on both sides of each bound: 44.9 is still Weak, 45 is already Normal, 49.9 is
  // still Normal and 50 is already Strong. One match played is enough for the rate to count.
  for (const Case& row : {Case{0, TypeOppnent::Weak},
                          {44.9f, TypeOppnent::Weak},
                          {45, TypeOppnent::Normal},
                          {49.9f, TypeOppnent::Normal},
                          {50, TypeOppnent::Strong},
                          {100, TypeOppnent::Strong}}) {
    EXPECT_EQ(Maker::getTypeOppnent(1, row.winRate), row.type) << row.winRate;
  }
  // With no match played the rate is ignored: 47 would mean Normal, yet only Weak and Strong may
  // turn up. The set is compared as a whole, so both must appear at least once in the hundred
  // draws.
  std::set<TypeOppnent> drawn;
  for (int draw = 0; draw < 100; ++draw) drawn.insert(Maker::getTypeOppnent(0, 47));
  EXPECT_EQ(drawn, (std::set{TypeOppnent::Weak, TypeOppnent::Strong}));
}

TEST_F(PvpOpponent, RankLookupsClampThePowerOnlyWhereTheyShould) {
  const std::vector<PvpRankRow>& ranks = Maker::Ranks();
  const int last = static_cast<int>(ranks.size()) - 1;
  // The upper bound belongs to its own rank: a power equal to the first bpMax stays at place 0,
  // and one more moves to place 1. Powers outside the table end at the first or last place.
  EXPECT_EQ(Maker::getBpMax(-5), 0);
  EXPECT_EQ(Maker::getBpMax(ranks[0].bpMax), 0);
  EXPECT_EQ(Maker::getBpMax(ranks[0].bpMax + 1), 1);
  EXPECT_EQ(Maker::getBpMax(ranks.back().bpMax * 10), last);
  // The lower bound is exclusive: a power equal to the second rank's bpMin still gives place 0,
  // and only one more gives place 1.
  EXPECT_EQ(Maker::getBpMin(0), 0);
  EXPECT_EQ(Maker::getBpMin(ranks[1].bpMin), 0);
  EXPECT_EQ(Maker::getBpMin(ranks[1].bpMin + 1), 1);
  EXPECT_EQ(Maker::getBpMin(ranks.back().bpMax * 10), last);

  EXPECT_EQ(Maker::getRankClampRank(Leagues::All().front()), 3);
  EXPECT_EQ(Maker::getRankClampRank(Leagues::All().back()), last);
  EXPECT_EQ(Maker::getRankClampRank(EvenLeague({RankID::BE})), 0);
  // The bot's ID is an index into the character table, and at() throws if it lies outside, so
  // every rank needs a hero of its own there.
  for (const PvpRankRow& row : ranks)
    EXPECT_EQ(DataCache::arrCharData.at(Maker::getIDEnemyBot(row.rank)).rank, row.rank);
}

TEST_F(PvpOpponent, AnOpponentOfTheLeaguesRanksHasThePowerItIsShownWith) {
  const League league = EvenLeague({RankID::E, RankID::E1, RankID::D, RankID::D1, RankID::C});
  for (const int power : {9000, 20000, 45000, 70000}) {
    for (int draw = 0; draw < 30; ++draw) {
      SCOPED_TRACE(testing::Message() << power << " draw " << draw);
      // No breakthrough factor is given and the ranges multiply by one, so a selected 9000 must
      // come back as an uncapped 9000, whichever hero is drawn.
      const Maker::Strength made = Maker::Size({.league = &league, .battlePowerSelected = power, .matchPlayed = 1});
      // A copy, because the level is changed below and the shared table must stay as it is.
      CharacterData hero = DataCache::arrCharData.at(made.hero);
      ASSERT_TRUE(league.Admits(hero.rank));
      ASSERT_GE(made.level, 0);
      EXPECT_EQ(made.uncappedPower, power);
      EXPECT_EQ(made.battlePower, std::min(power, made.cap));
      // The level is the highest at which the hero has no more than that power, unless the hero cannot reach it.
      hero.level = static_cast<int>(made.level);
      const int at = VariableSystem::BaseBattlePower(hero);
      hero.level += 1;
      const int above = VariableSystem::BaseBattlePower(hero);
      // At level 0 the hero may already be stronger than the power asked for, as there is no lower
      // level to fall back to, so this half is checked from level 1 up.
      if (made.level > 0) {
        EXPECT_LE(at, power);
      }
      EXPECT_GT(above, power);
    }
  }
}

TEST_F(PvpOpponent, AWeakPowerGivesLevelZeroAndAMissingRangeGivesNoPower) {
  const League league = EvenLeague({RankID::E, RankID::E1});
  // The shown power stays at the 10 that was asked for, even though no level of the hero was found
  // to match it.
  const Maker::Strength tiny = Maker::Size({.league = &league, .battlePowerSelected = 10, .matchPlayed = 1});
  EXPECT_EQ(tiny.level, 0);
  EXPECT_EQ(tiny.battlePower, 10);

  // Only the ranges are removed, and from a copy, so the zeros below come from the missing range
  // and not from the ranks or the selected power.
  League empty = league;
  empty.lstBgOppnentData.clear();
  const Maker::Strength none = Maker::Size({.league = &empty, .battlePowerSelected = 50000, .matchPlayed = 1});
  EXPECT_EQ(none.battlePower, 0);
  EXPECT_EQ(none.level, 0);
}

TEST_F(PvpOpponent, TheBreakthroughFactorRaisesTheShownPowerUpToTheHerosLimit) {
  // A single rank fixes which breakthrough limit applies, whichever hero of that rank is drawn.
  const League league = EvenLeague({RankID::E});
  const Maker::Strength broken =
      Maker::Size({.league = &league, .battlePowerSelected = 8000, .factorMoreBreakThourgh = 1.5f, .matchPlayed = 1});
  CharacterData top = DataCache::arrCharData.at(broken.hero);
  top.level = top.levelMax;
  // 8000 times the factor of 1.5 gives 12000, before any cap.
  EXPECT_EQ(broken.uncappedPower, 12000);
  // The cap is the hero's power at its highest level times the rank's limit. The margin of 2
  // leaves room for rounding to whole numbers.
  EXPECT_NEAR(broken.cap, FormHero::GetLimitBreakthrough(RankID::E) * VariableSystem::BaseBattlePower(top), 2);
  EXPECT_EQ(broken.battlePower, std::min(12000, broken.cap));

  // Far beyond what the hero can reach, the shown power is the hero's own highest.
  const Maker::Strength capped = Maker::Size({.league = &league, .battlePowerSelected = 900000, .matchPlayed = 1});
  // Looked up again, since the second call may have drawn another hero.
  top = DataCache::arrCharData.at(capped.hero);
  top.level = top.levelMax;
  // Without a factor the breakthrough limit plays no part: the cap is the plain power at the
  // highest level.
  EXPECT_EQ(capped.battlePower, VariableSystem::BaseBattlePower(top));
}

TEST_F(PvpOpponent, TheTopRankCountsWithTheMultiplierBelowItForTheCap) {
  const League league = EvenLeague({RankID::SSL});
  const Maker::Strength made = Maker::Size({.league = &league, .battlePowerSelected = 90000000, .matchPlayed = 1});
  CharacterData hero = DataCache::arrCharData.at(made.hero);
  ASSERT_EQ(hero.rank, RankID::SSL);
  hero.level = hero.levelMax;
  const float atTop = static_cast<float>(VariableSystem::BaseBattlePower(hero));
  // Dividing by entry 18 takes the top rank's own multiplier out of the hero's power, and entry 17
  // puts the one below in its place.
  EXPECT_NEAR(static_cast<float>(made.cap), atTop * VariableSystem::lstRatioBP[17] / VariableSystem::lstRatioBP[18], 2);
}

}  // namespace
}  // namespace brawlora
