/*
 * Checks the player's stored state: currencies, packs, level progress, the hero table and the
 * battle power and win rates derived from it. VariableSystem and DataCache are reached through
 * static members, so each test that uses stored values starts an Engine, and a value is often read
 * twice, once from the member and once from the preference behind it. Two engines on one data
 * folder stand for two runs of the game. A CC_Interface is added where the choice of presentation
 * matters, because it decides which table and keys are used.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/engine.h"
#include "engine/scene/game_object.h"
#include "foundation/data/tables.h"
#include "foundation/platform/cc_interface.h"
#include "foundation/platform/links.h"
#include "foundation/player/data_cache.h"
#include "foundation/player/variable_system.h"
#include "tests/support/temp_folder.h"

namespace brawlora {
namespace {

using State = VariableSystem;

// The order counts: GetLevelData leaves its table empty when it is called before the rest is set
// up.
void StartMenu() {
  State::Init();
  DataCache::GetDataChar();
  DataCache::GetLevelData();
}

CC_Interface& AddFacade() { return GameObject::Create().Add<CC_Interface>(); }

TEST(PlayerState, WhatOneRunStoresTheNextReadsAndRunStateStartsOver) {
  const TempFolder folder;
  {
    // The block ends this engine before the next one opens the same folder, so the second run sees
    // only what was stored.
    Engine engine({.dataFolder = folder.Path()});
    StartMenu();
    // The values of a new player, read before anything is changed.
    EXPECT_EQ(fmt::format("{} {} {} {} {} {}", State::Coins, State::LevelMax, State::levelCurrent, State::IsSound,
                          State::IsCanPlayPowerMode, State::DayOfYearPack),
              "50 1 1 true true -1");
    EXPECT_EQ(fmt::format("{} {} {} {} {}", State::IsRemoveAds, State::IsVipBattlePass, State::IsSubcriptionTrialed,
                          State::StarCollect, State::IndexFloorSaved),
              "false false false 0 0");
    State::AddCoins(25);
    State::IsMusic = false;
    State::PointPvp += 2.5;
    State::AddSouls(SoulsID::Soul10, 3);
    State::IdHeroStrongestAll = 7;
    State::CountMatchShowPush = 4;
    State::isOpenApeMode = true;
    // A change in the table is stored only by the save below, unlike the members above, which
    // write when they are set.
    DataCache::arrCharData[7].isUnlock = true;
    DataCache::SaveDataChar(7);
    DataCache::SaveLevelData(2);
    State::IDSelected = 7;
    // A second Init in the same run must not count as another start, nor reset what belongs to the
    // run.
    State::Init();
    EXPECT_EQ(State::CountOpenGame, 1);
    EXPECT_EQ(State::CountMatchShowPush, 4);
    EXPECT_TRUE(State::isOpenApeMode);
    engine.Tick();
  }
  Engine engine({.dataFolder = folder.Path()});
  EXPECT_TRUE(DataCache::arrCharData.empty());
  StartMenu();
  EXPECT_EQ(State::Coins, 75);
  EXPECT_FALSE(State::IsMusic);
  // The default of -1 tells a stored "off" from a key that was never written.
  EXPECT_EQ(Prefs().GetInt("isMusic", -1), 0);
  EXPECT_EQ(State::PointPvp, 2.5);
  EXPECT_EQ(Prefs().GetInt("keySoul10"), 3);
  EXPECT_EQ(State::IDSelected, 7);
  // The level was saved as 2 and is found at index 1, so levels count from 1 and the table from 0.
  EXPECT_TRUE(DataCache::arrLevelData[1].isUnlock);
  EXPECT_FALSE(DataCache::arrLevelData[2].isUnlock);
  EXPECT_EQ(State::CountOpenGame, 2);
  // From here on these are values of the run, which begin again although the folder is the same.
  EXPECT_EQ(State::CountMatchShowPush, 0);
  EXPECT_EQ(State::IdHeroStrongestAll, 0);
  EXPECT_FALSE(State::isOpenApeMode);
}

TEST(PlayerState, InitResetsTheMatchAndMendsWhatWouldIndexOutsideATable) {
  Engine engine;
  int challengeInits = 0;
  Links().initDailyChallenge = [&] { ++challengeInits; };
  State::gameMode = GameMode::Pvp;
  State::IsSelectedMap = true;
  DataStarStoryMode::Instance()->arrDataLevel[4].mission2.IsCompleted = true;
  // Both numbers lie far outside their tables. Init puts the hero back to 0 and the level to 506,
  // the last one.
  Prefs().SetInt("idHeroSelected_", 5000);
  Prefs().SetInt("levelStoryMax_", 5000);
  // The two switches read a 2 differently: the sound counts as off, the removal of ads as on.
  Prefs().SetInt("isSound", 2);
  Prefs().SetInt("keyIsRemoveAds", 2);

  State::Init();
  EXPECT_EQ(State::gameMode, GameMode::Story);
  EXPECT_FALSE(State::IsSelectedMap);
  EXPECT_FALSE(DataStarStoryMode::Instance()->arrDataLevel[4].mission2.IsCompleted);
  EXPECT_EQ(State::IDSelected, 0);
  EXPECT_EQ(State::levelCurrent, 506);
  EXPECT_FALSE(State::IsSound);
  EXPECT_TRUE(State::IsRemoveAds);
  EXPECT_EQ(challengeInits, 1);
}

TEST(PlayerState, CurrenciesSaturateAndOnlyCoinsHaveAFloor) {
  Engine engine;
  State::SpendCoins(80);
  // A new player has 50 coins, so spending 80 stops at 0 and not at -30. Souls have no such floor
  // and go to -4.
  EXPECT_EQ(Prefs().GetInt("Coins", -1), 0);
  State::SpendSouls(SoulsID::Soul2, 4);
  EXPECT_EQ(State::Soul2, -4);
  // The value NOTHING has no counter behind it, so the amount is dropped and the count stays 0.
  State::AddSouls(SoulsID::NOTHING, 5);
  EXPECT_EQ(State::GetCountSouls(SoulsID::NOTHING), 0);

  // One round stays within an int, the second would pass its end. Each value must stop at INT_MAX,
  // or at INT_MIN for the souls spent, instead of wrapping round.
  for (int twice = 0; twice < 2; ++twice) {
    State::AddCoins(INT_MAX - 1);
    State::AddSouls(SoulsID::Soul1, INT_MAX - 1);
    State::SpendSouls(SoulsID::Soul3, INT_MAX - 1);
    State::CoinPvp += INT_MAX - 1;
  }
  EXPECT_EQ(State::Coins, INT_MAX);
  EXPECT_EQ(Prefs().GetInt("Coins"), INT_MAX);
  EXPECT_EQ(State::Soul1, INT_MAX);
  EXPECT_EQ(State::Soul3, INT_MIN);
  EXPECT_EQ(State::CoinPvp, INT_MAX);
  // INT_MIN has no positive counterpart in an int, so negating it there would overflow. Spending a
  // negative amount adds, and the coins stay at the top.
  State::SpendCoins(INT_MIN);
  EXPECT_EQ(State::Coins, INT_MAX);
}

TEST(PlayerState, OnlyRealCoinFlowsAreReported) {
  Engine engine;
  std::vector<std::string> reports;
  Links().logResource = [&](const ResourceFlow& flow) {
    reports.push_back(fmt::format("{} {} {} {} {} {}", flow.flowType, flow.itemType, flow.itemId, flow.currency,
                                  flow.amount, flow.level));
  };
  State::LevelMax = 9;
  // An amount of 0 is not reported. The 60 below is, with LevelMax as its last field.
  State::LogResource("sink", "upgradehero", 0);
  State::LogResource("sink", "upgradehero", 60);
  EXPECT_EQ(reports, std::vector<std::string>{"sink upgradehero none coin 60 9"});
}

TEST(PlayerState, LevelMigrationsFireOnce) {
  const struct {
    int levelMax, passedLimit, playsOf333, expected;
    bool markStays;
  } cases[] = {{40, 40, 0, 41, false},
               {506, 506, 0, 506, true},
               {333, 0, 2, 334, true},
               {333, 0, 0, 333, true},
               {333, 333, 2, 335, false}};
  for (const auto& c : cases) {
    Engine engine;
    Prefs().SetInt("levelStoryMax_", c.levelMax);
    Prefs().SetInt("keyPassLevelLimited", c.passedLimit);
    Prefs().SetInt("countMatchInLevel_333", c.playsOf333);
    // Called twice, because a step that was not recorded as done would raise the level again.
    State::Init();
    State::Init();
    EXPECT_EQ(State::LevelMax, c.expected) << c.levelMax;
    EXPECT_EQ(Prefs().HasKey("keyPassLevelLimited"), c.markStays) << c.levelMax;
    EXPECT_EQ(Prefs().GetBool("checkLevelMaxForThisVersion1.6"), c.playsOf333 > 0) << c.levelMax;
  }
}

TEST(PlayerState, PacksAndDurations) {
  Engine engine;
  *State::PackBought(PACK::TorvanePack) = 1;
  // This counter belongs to the Torvane pack, as the loop below shows; no other pack may answer
  // for it.
  State::Restore_PackMaster = 1;
  for (const PACK pack : kEnum<PACK>.values) {
    EXPECT_EQ(State::CheckPackBought(pack), pack == PACK::TorvanePack) << NameOf(pack);
    EXPECT_EQ(State::CheckPackRestore(pack), pack == PACK::TorvanePack) << NameOf(pack);
  }
  // With this switch on, the pack is looked up under a key of its own, so the purchase above is
  // not seen. Writing 2 goes to the Human key and leaves the 1 in the normal one.
  AddFacade().isForReview = true;
  EXPECT_FALSE(State::CheckPackBought(PACK::TorvanePack));
  State::PackTorvane = 2;
  EXPECT_EQ(Prefs().GetInt("keyTorvanePackHuman"), 2);
  EXPECT_EQ(Prefs().GetInt("keyTorvanePack"), 1);

  // Three outcomes to keep apart: a key, an empty key for a pack without its own, and no value at
  // all for None.
  EXPECT_EQ(State::GetKeyCountDownTimePack(PACK::NoelPack), "keyCdTimePackNoel");
  EXPECT_EQ(State::GetKeyCountDownTimePack(PACK::DoubleCoinPack), "");
  EXPECT_EQ(State::GetKeyCountDownTimePack(PACK::None), std::nullopt);

  for (const auto& [stored, trialed] : {std::pair(-1, false), {0, false}, {1, true}, {3, true}}) {
    PlainPrefs().SetInt("keySubcriptionTrialed", stored);
    EXPECT_EQ(State::IsSubcriptionTrialed, trialed) << stored;
  }
  State::IsSubcriptionTrialed = false;
  // This flag lives in the plain preferences, so it must not appear in the other store.
  EXPECT_EQ(PlainPrefs().GetInt("keySubcriptionTrialed", -1), 0);
  EXPECT_FALSE(Prefs().HasKey("keySubcriptionTrialed"));

  // 90061 s are 86400 + 3600 + 60 + 1, one of each unit. Hours and minutes are what remains after
  // the larger unit, not totals.
  EXPECT_EQ(State::GetDaysWithTotalTime(90061), 1);
  EXPECT_EQ(State::GetHoursWithTotalTime(90061), 1);
  EXPECT_EQ(State::GetMinutesWithTotalTime(90061), 1);
  EXPECT_EQ(State::TimeConvertToSeconds(1.5f, TimeType::hours), 5400);
}

// An owned hero of level 10 whose numbers are alike for every rank, so differences in power come
// from the rank alone.
CharacterData Hero(HeroID id, RankID rank) {
  return {.id = id,
          .name = fmt::format("hero {}", id),
          .rank = rank,
          .maxHp = 1000,
          .damage = 50,
          .factorIncHealth = 100,
          .factorIncDame = 5,
          .isUnlock = true,
          .level = 10};
}

TEST(BattlePower, FollowsTheRank) {
  using enum RankID;
  // Against the 11000 of E, S gives 1.25 times as much and SSL 1.5 times. L gives 15399, one below
  // 11000 × 1.4, so the rounding down is fixed here too. B2 and SL2 add nothing.
  const std::pair<RankID, int> cases[] = {{E, 11000},   {S, 13750},  {L, 15399},  {SSL, 16500},
                                          {BE1, 16500}, {B2, 11000}, {SL2, 11000}};
  for (const auto& [rank, power] : cases) EXPECT_EQ(State::BaseBattlePower(Hero(0, rank)), power) << NameOf(rank);
}

TEST(BattlePower, TheStrongestIsTheFirstOwnedOneAndLeaguesIgnoreBreakthroughs) {
  Engine engine;
  // Heroes 1 and 2 tie at 13750, and the first is kept. Hero 3 is locked, so it counts neither as
  // strongest nor among the three owned.
  DataCache::arrCharData = {Hero(0, RankID::E), Hero(1, RankID::S), Hero(2, RankID::S), Hero(3, RankID::BE)};
  DataCache::arrCharData[3].isUnlock = false;
  State::GetStrongestHeroBP();
  State::GetCountHeroesUnlocked();
  EXPECT_EQ(State::NameHeroStrongest.Get(), "hero 1");
  EXPECT_EQ(State::StrongestHeroBP, 13750);
  EXPECT_EQ(State::CountHeroUnlocked, 3);

  // Far past the last breakthrough, so the factor of the table's last row applies and hero 2 takes
  // the lead.
  DataCache::arrCharData[2].indexBreakthrough = 9999;
  State::GetStrongestHeroBP();
  EXPECT_EQ(State::IdHeroStrongestAll, 2);
  EXPECT_NEAR(State::StrongestHeroBP, 13750 * Tables::Ingame().dataBreakThrough.back().factorBP, 1);

  // Hero 1 wins again, because the league leaves the breakthrough of hero 2 out. The next league
  // admits only the rank of the locked hero and gives 0, while IdHeroStrongest still reads 1.
  EXPECT_EQ(State::GetStrongestHeroBP(League{.rankCanPlay = {RankID::E, RankID::S, RankID::BE}}), 1);
  EXPECT_EQ(State::GetStrongestHeroBP(League{.rankCanPlay = {RankID::BE}}), 0);
  EXPECT_EQ(State::IdHeroStrongest, 1);
}

TEST(HeroTable, SkillSlotsFollowTheLevel) {
  // Only the two levels are given; the slots are derived from them. At level 50 the first skill
  // has reached its maximum of 6, and the other three are still below theirs.
  CharacterData hero{.levelMax = 200, .level = 50};
  hero.DeriveSkillSlots();
  EXPECT_EQ((std::array{hero.levelSkill1, hero.levelPower1, hero.levelPower2, hero.levelTele}),
            (std::array{6, 4, 4, 5}));
  EXPECT_EQ((std::array{hero.maxLvSkill1, hero.maxLvPower1, hero.maxLvPower2, hero.maxLvTele}),
            (std::array{6, 10, 9, 10}));
  EXPECT_EQ((std::array{hero.kiUsingSkill1, hero.kiUsingPower1, hero.kiUsingPower2, hero.kiUsingTele}),
            (std::array{10.f, 91.f, 135.f, 21.f}));
  EXPECT_FLOAT_EQ(hero.timeCdPower1, 4.9f);
  EXPECT_FLOAT_EQ(hero.timeCdPower2, 8.8f);
  EXPECT_FLOAT_EQ(hero.timeCdTele, 2.6f);
}

TEST(HeroTable, JoinsTheRowsWithStoredProgress) {
  Engine engine;
  DataCache::GetLevelData();
  EXPECT_TRUE(DataCache::arrLevelData.empty());
  // Text that is not a boolean reads as locked, while "TRUE " counts in spite of its capitals and
  // the blank.
  Prefs().SetString("Char_Unlock_0", "perhaps");
  Prefs().SetString("Char_Unlock_12", "TRUE ");
  Prefs().SetInt("Char_Level_12", 100000);
  Prefs().SetInt("Char_Level_13", -3);
  Prefs().SetInt("Char_IndexBreakthrough_12", 77);
  StartMenu();

  CharacterData& hero = DataCache::arrCharData[12];
  EXPECT_FALSE(DataCache::arrCharData[0].isUnlock);
  EXPECT_TRUE(hero.isUnlock);
  // A stored level is held between 0 and the hero's levelMax: 100000 becomes the maximum and -3
  // becomes 0.
  EXPECT_EQ(hero.level, hero.levelMax);
  EXPECT_EQ(DataCache::arrCharData[13].level, 0);

  hero.level = 5;
  DataCache::arrCharData[13].isUnlock = true;
  // Saves hero 12 alone, derives its slots anew and reads the table again. The unlock of hero 13
  // was not saved, so it is lost.
  DataCache::SaveDataChar(12);
  EXPECT_EQ(hero.levelSkill1, 2);
  // The stored index is kept as it was, although 77 is out of the ordinary.
  EXPECT_EQ(Prefs().GetInt("Char_IndexBreakthrough_12"), 77);
  EXPECT_FALSE(DataCache::arrCharData[13].isUnlock);
}

TEST(HeroTable, EachPresentationKeepsItsOwnProgress) {
  Engine engine;
  CC_Interface& facade = AddFacade();
  StartMenu();
  DataCache::arrCharData[3].isUnlock = true;
  facade.isForReview = true;  // As when a configuration arrives in the battle: the table is still the normal one.
  // Saves under the keys of the table that is loaded, then loads the one for the new presentation.
  // The unlock lands in the normal key, and hero 3 of the human table remains locked.
  DataCache::SaveDataChar();
  EXPECT_EQ(Prefs().GetString("Char_Unlock_3"), "True");
  EXPECT_EQ(DataCache::arrCharData[3].name, Tables::Heroes().lstCharDataHuman[3].name);
  EXPECT_FALSE(DataCache::arrCharData[3].isUnlock);

  DataCache::arrCharData[4].level = 2;
  DataCache::SaveDataChar();
  // The table now loaded is the human one, so the level goes to its key and the normal one stays
  // at 0.
  EXPECT_EQ(Prefs().GetInt("Char_Level_Human_4"), 2);
  EXPECT_EQ(Prefs().GetInt("Char_Level_4"), 0);
}

TEST(LeagueMatch, TheOpponentsWinRateSuitsItsType) {
  Engine engine;
  const struct {
    TypeOppnent type;
    int player, least, most;
  } cases[] = {{TypeOppnent::Weak, 50, 41, 45},
               {TypeOppnent::Normal, 50, 45, 54},
               {TypeOppnent::Strong, 50, 51, 54},
               {TypeOppnent::Weak, 0, 0, 0},
               {TypeOppnent::Strong, 100, 100, 100}};
  for (const auto& c : cases) {
    std::set<int> rates;
    // The set is sorted, so its first and last entries are the lowest and highest rate seen. The
    // widest range, 45 to 54, has ten values, and 200 draws leave little chance of missing an end.
    // At a player's rate of 0 or 100 the result no longer varies.
    for (int i = 0; i < 200; ++i) rates.insert(LeagueMatch{.typeOppnent = c.type}.GetWinRateBot(c.player));
    EXPECT_EQ(std::pair(*rates.begin(), *rates.rbegin()), std::pair(c.least, c.most)) << NameOf(c.type);
  }
}

}  // namespace
}  // namespace brawlora
