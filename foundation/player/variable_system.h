// The player's state, in one place: the stored properties (see property.h), the operations on currencies, the game's
// clock, and the unsaved run state by which the menus hand a match to the battle and the battle answers.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/time/date_time.h"
#include "foundation/data/league.h"
#include "foundation/data/story_data.h"
#include "foundation/player/key_data.h"
#include "foundation/player/property.h"

namespace brawlora {

struct CharacterData;

/// An integer whose every reading leaves a line in the log.
struct AsTracedRestore : AsItself<int> {
  static int Read(std::string_view key, int fallback);
};

class VariableSystem {
 public:
  // Settings and progress.
  static inline Cached<bool, AsOne> IsSound{"isSound", true};
  static inline Cached<bool, AsOne> IsMusic{"isMusic", true};
  static inline Cached<int> Coins{"Coins", 50};
  /// The hero with which the player fights.
  static inline Cached<int> IDSelected{{"idHeroSelected_", "idHeroSelectedHuman_"}};
  /// The highest story level that is open.
  static inline Cached<int> LevelMax{"levelStoryMax_", 1};
  static inline Cached<int> StarCollect{KeyData::keyStarCollect};
  static inline Cached<int> CountMatchWin{KeyData::keyCountMatchWin};
  /// The win screen's random gift has been scheduled, for the win counted by `IndexShowx2`.
  static inline Cached<bool, AsNonZero> IsRdShowX2{KeyData::keyRdShowX2};
  static inline Cached<int> IndexShowx2{KeyData::keyCountIndShowX2};
  static inline Stored<int> CountOpenGame{KeyData::keyCountOpenGame};
  /// Matches since the last cross-promotion.
  static inline Stored<int> CountMatchShowPush{KeyData::keyCountMatchPush};

  // Rewarded videos: today, in the running cycle of 100, and the cycles completed.
  static inline Cached<int> CountWatchAds{"countwatchads"};
  static inline Cached<int> CountWatchAdsAll{"countwatchadsall"};
  static inline Cached<int> CountWeekAds{"countweekadsAll"};

  // The strongest hero.
  static inline Cached<int> StrongestHeroBP{{KeyData::keyStrongestHeroBP, KeyData::keyStrongestHumanBP}};
  static inline Cached<std::string> NameHeroStrongest{{KeyData::keyNameHeroStrongest, KeyData::keyNameHumanStrongest},
                                                      "Veyl"};
  static inline WrittenOnly<int> IdHeroStrongestAll{{KeyData::keyIDHeroStrongestAll, KeyData::keyIdHumanStrongestAll}};
  /// Among those that the league last asked about admits.
  static inline WrittenOnly<int> IdHeroStrongest{{KeyData::keyIDHeroStrongest, KeyData::keyIDHumanStrongest}};

  // PvP.
  static inline Cached<double> PointPvp{KeyData::keyPvpPointNewSeason};
  static inline Cached<int> CoinPvp{KeyData::keyPvpCoin};
  static inline Cached<int> IDHeroPvpSelected{KeyData::keyIdHeroSelectedPvp};
  static inline Cached<int> IsVipPvp{KeyData::keyVipPvp};
  static inline Cached<int> CoinNormalGiftInPvp{KeyData::keyCoinGiftInPvpDay};
  static inline Cached<int> CoinPvpGiftInDay{KeyData::keyPvpCoinGiftInDay};
  static inline Cached<int> TotalCoinInPvp{KeyData::keyTotalCoinInPvp};
  static inline Cached<int> TypeRateLike{KeyData::keyTypeRateLike};
  static inline Cached<int> TypeRateDislike{KeyData::keyTypeRateDislike};
  static inline Cached<int> TypeRateReport{KeyData::keyTypeRateReport};

  // The daily challenge and the power challenge.
  /// Today: 0 not offered, 1 offered or entered, 2 won.
  static inline Cached<int> IsPlayedChallenge{KeyData::keyIsPlayedChallenge};
  /// The raid-boss button, 1 or 2, that opened the daily challenge; -1 for neither.
  static inline Stored<int> IdPlayRaidBoss{KeyData::keyIDPlayChallenge};
  static inline Cached<int> IndexFloorPowerChallenge{KeyData::keyFloorCurrent};
  /// The best floor.
  static inline Cached<int> IndexFloorSaved{KeyData::keyFloorSave};
  static inline Cached<bool> IsCanPlayPowerMode{KeyData::keyIsCanPlayPCMode, true};
  /// Joins used today.
  static inline Cached<int> IndexJoinPowerMode{KeyData::keyIndexJoinPowerMode};

  // What has been bought.
  static inline Cached<bool, AsNonZero> IsRemoveAds{KeyData::keyIsRemoveAds};
  static inline Cached<bool, AsNonZero> IsDoubleCoin{KeyData::keyDoubleCoin};
  static inline Stored<bool> IsVipBattlePass{KeyData::keyBoughtedBattlepass};
  static inline Stored<bool, AsPlainPositive> IsSubcriptionTrialed{KeyData::keySubcriptionTrialed};
  static inline Stored<int> PackStarter{{KeyData::keyPackStarter, KeyData::keyPackStarterHuman}};
  static inline Stored<int> PackBestValue{{KeyData::keyPackBestValue, KeyData::keyPackBestValueHuman}};
  static inline Stored<int> PackSpecial{{KeyData::keyPackSpecial, KeyData::keyPackSpecialHuman}};
  static inline Stored<int> PackYellow{{KeyData::keyPackYellowZephran, KeyData::keyPackYellowZephranHuman}};
  static inline Stored<int> PackTorvane{{KeyData::keyPackTorvane, KeyData::keyPackTorvaneHuamn}};
  static inline Stored<int> PackBlue{{KeyData::keyPackBlue, KeyData::keyPackBlueHuman}};
  static inline Stored<int> PackGreenWarrior{{KeyData::keyPackGreenPack, KeyData::keyPackGreenPackHuman}};
  static inline Stored<int> PackGod{{KeyData::keyPackGod, KeyData::keyPackGodHuman}};
  static inline Stored<int> PackMoltarLastForm{{KeyData::keyPackMoltarLast, KeyData::keyPackMoltarLastHuman}};
  static inline Stored<int> PackDoubleCoin{KeyData::keyPackDoubleCoin};
  static inline Stored<int> PackRemoveAds{KeyData::keyPackRemoveAds};
  static inline Stored<int> PackNoel{KeyData::keyPackNoel};
  /// When the packs on offer were last rotated.
  static inline Stored<int> DayOfYearPack{KeyData::keyDayOfYearPack, -1};

  // What has been granted on this device, so that a restored purchase does not grant it again.
  static inline Stored<int> Restore_PackStarter{KeyData::keyRestorePackStarter};
  static inline Stored<int> Restore_PackBestvalue{KeyData::keyRestorePackBestValue};
  static inline Stored<int> Restore_PackSpecial{KeyData::keyRestorePackSpecial};
  static inline Stored<int> Restore_PackYellowZephran{KeyData::keyRestorePackYellowZephran};
  static inline Stored<int> Restore_PackMaster{KeyData::keyRestorePackTorvane};
  static inline Stored<int> Restore_PackBlue{KeyData::keyRestorePackBlue};
  static inline Stored<int> Restore_PackGreen{KeyData::keyRestorePackGreenPack};
  static inline Stored<int> Restore_PackGod{KeyData::keyRestorePackGod};
  static inline Stored<int> Restore_PackMoltar{KeyData::keyRestorePackMoltarLast};
  static inline Stored<int, AsTracedRestore> Restore_PackDoubleCoin{KeyData::keyRestorePackDoubleCoin};
  static inline Stored<int> Restore_PackRemoveads{KeyData::keyRestorePackRemoveAds};
  static inline Stored<int> Restore_PackNoel{KeyData::keyRestorePackNoel};
  static inline Stored<bool> Restore_VipPVP{KeyData::keyRestoreVipPvp};
  static inline Stored<bool> Restore_DragonMember{KeyData::keyRestoreDragonMember};

  // Souls held, and bought today.
  static inline Stored<int> Soul1{KeyData::keySoul1};
  static inline Stored<int> Soul2{KeyData::keySoul2};
  static inline Stored<int> Soul3{KeyData::keySoul3};
  static inline Stored<int> Soul4{KeyData::keySoul4};
  static inline Stored<int> Soul5{KeyData::keySoul5};
  static inline Stored<int> Soul6{KeyData::keySoul6};
  static inline Stored<int> Soul7{KeyData::keySoul7};
  static inline Stored<int> Soul8{KeyData::keySoul8};
  static inline Stored<int> Soul9{KeyData::keySoul9};
  static inline Stored<int> Soul10{KeyData::keySoul10};
  static inline Stored<int> Soul1BoughtInDay{KeyData::keySoul1BoughtInDay};
  static inline Stored<int> Soul2BoughtInDay{KeyData::keySoul2BoughtInDay};
  static inline Stored<int> Soul3BoughtInDay{KeyData::keySoul3BoughtInDay};
  static inline Stored<int> Soul4BoughtInDay{KeyData::keySoul4BoughtInDay};
  static inline Stored<int> Soul5BoughtInDay{KeyData::keySoul5BoughtInDay};
  static inline Stored<int> Soul6BoughtInDay{KeyData::keySoul6BoughtInDay};
  static inline Stored<int> Soul7BoughtInDay{KeyData::keySoul7BoughtInDay};
  static inline Stored<int> Soul8BoughtInDay{KeyData::keySoul8BoughtInDay};
  static inline Stored<int> Soul9BoughtInDay{KeyData::keySoul9BoughtInDay};
  static inline Stored<int> Soul10BoughtInDay{KeyData::keySoul10BoughtInDay};
  /// Today's deals have been drawn.
  static inline Stored<bool> isRdDailyDeal{KeyData::keyIsRdDailyDeal};

  // Run state: the match that is next, or running.
  static inline GameMode& gameMode = RunState(GameMode::Story);
  /// The story level's number, and a copy of its row.
  static inline int& levelCurrent = RunState(0);
  static inline LevelData& levelStoryCurrent = RunState<LevelData>();
  static inline HeroID& idEnemyVerus = RunState(0);
  static inline DifficultMode& diffMode = RunState(DifficultMode::Easy);
  static inline float& factorIncVerus = RunState(0.0f);
  static inline int& coinRewardVerus = RunState(0);
  static inline std::map<RankID, float>& dictLvRank = RunState<std::map<RankID, float>>();
  /// The arena, which counts only while `IsSelectedMap` is set.
  static inline int& idMapSelected = RunState(0);
  static inline bool& IsSelectedMap = RunState(false);
  static inline LeagueMatch& leagueMatch = RunState<LeagueMatch>();
  static inline bool& IsMatchInvitePvp = RunState(false);
  static inline bool& IsTutorialIngame = RunState(false);

  // Run state: the screen to reopen after the battle. The menu clears the one that it honours.
  static inline bool& isOpenShopHeroFromGame = RunState(false);
  static inline bool& isOpenVerusMode = RunState(false);
  static inline bool& isOpenPvpModeFormGame = RunState(false);
  static inline bool& isOpenPowerChallengeMode = RunState(false);
  static inline bool& isOpenApeMode = RunState(false);

  // Run state: what has happened since the launch.
  static inline bool& IsCheckShowUpdate = RunState(false);
  static inline bool& IsLogLoadTime = RunState(false);
  static inline bool& isShowPush = RunState(false);
  static inline int& CountHeroUnlocked = RunState(0);
  static inline RankID& RankHeroStrongest = RunState(RankID::E);
  /// The number of story levels, from `Init` on.
  static inline int& levelStoryLimit = RunState(0);

  /// Loads the cached properties and resets the selections for a match. It runs at every start of the menu, and again
  /// when a remote configuration arrives there.
  static void Init();
  /// Opens the next level for a player who had finished the story when it was shorter.
  static void CheckLevelNewUpdate();

  static void AddCoins(int coins);
  /// Never leaves less than nothing.
  static void SpendCoins(int coins);
  /// These three ignore `NOTHING`. Spending has no floor: check the balance first.
  static void AddSouls(SoulsID soul, int count);
  static void SpendSouls(SoulsID soul, int count);
  static int GetCountSouls(SoulsID soul);
  /// Reports a flow of coins, "source" or "sink", to the event logger, unless the amount is 0 or less.
  static void LogResource(std::string_view flowType, std::string_view itemType, int amount);

  /// The property of a tier or a pack; null for `NOTHING` and `None`.
  static Property<int>* SoulsHeld(SoulsID soul);
  static Property<int>* SoulsBoughtInDay(SoulsID soul);
  static Property<int>* PackBought(PACK pack);
  static Property<int>* PackRestored(PACK pack);
  static bool CheckPackBought(PACK pack);
  static bool CheckPackRestore(PACK pack);
  /// Empty for a pack that has no countdown; absent for `None`.
  static std::optional<std::string> GetKeyCountDownTimePack(PACK pack);

  /// The battle-power multipliers, by `SetValueRank`.
  static constexpr std::array lstRatioBP{1.0f,  1.025f, 1.05f, 1.075f, 1.1f,  1.125f, 1.15f, 1.175f, 1.2f, 1.225f,
                                         1.25f, 1.275f, 1.3f,  1.325f, 1.35f, 1.4f,   1.45f, 1.475f, 1.5f};
  /// A rank's place in `lstRatioBP`.
  static int SetValueRank(RankID rank);
  /// A hero's battle power, without and with the factor of its breakthroughs.
  static int BaseBattlePower(const CharacterData& hero);
  static int BattlePower(const CharacterData& hero);
  /// Records the strongest hero owned in `IdHeroStrongestAll`, `RankHeroStrongest`, `NameHeroStrongest` and
  /// `StrongestHeroBP`.
  static void GetStrongestHeroBP();
  /// The owned hero with the most base power among those that the league admits, which also becomes
  /// `IdHeroStrongest`. 0 when there is none.
  static HeroID GetStrongestHeroBP(const League& league);
  /// Recounts `CountHeroUnlocked`.
  static void GetCountHeroesUnlocked();

  /// The device's local time, by which every day changes.
  static DateTime GetNow() { return Clock::Now(); }
  static int GetDay() { return GetNow().Day(); }
  /// Sunday is 0.
  static int GetDayOfWeek() { return GetNow().DayOfWeek(); }
  static int DayOfYear() { return GetNow().DayOfYear(); }
  /// The parts of a duration.
  static int GetDaysWithTotalTime(double seconds) { return TruncateToInt(seconds / 60 / 60 / 24); }
  static int GetHoursWithTotalTime(double seconds) { return TruncateToInt(seconds / 60 / 60) % 24; }
  static int GetMinutesWithTotalTime(double seconds) { return TruncateToInt(seconds / 60) % 60; }
  static int GetSecondsWithTotalTime(double seconds) { return TruncateToInt(seconds) % 60; }
  /// Seconds in one unit.
  static float GetTimeFactor(TimeType unit);
  static double TimeConvertToSeconds(float time, TimeType unit) { return GetTimeFactor(unit) * time; }

 private:
  static inline bool& isCountOpengame = RunState(false);
};

}  // namespace brawlora
