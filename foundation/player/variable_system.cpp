// Loading, currencies and packs.
#include "foundation/player/variable_system.h"

#include "engine/core/log.h"
#include "foundation/platform/links.h"
#include "foundation/player/data_cache.h"

namespace brawlora {
namespace {

using State = VariableSystem;

/// The level at which the story ended before version 1.6 of the saved game.
constexpr int kFormerLastLevel = 333;

// Both pointers are null for a soul without a row, and callers test for that before they
// dereference.
struct SoulRow {
  Property<int>* held = nullptr;
  Property<int>* boughtToday = nullptr;
};

// The tier's index picks the row, so the table must keep the order of the enumerators: index 0 is
// `Soul1`, index 9 is `Soul10`. An index outside the table gets a row of nulls.
SoulRow RowOf(SoulsID soul) {
  static const SoulRow kRows[kSoulTierCount] = {
      {&State::Soul1, &State::Soul1BoughtInDay}, {&State::Soul2, &State::Soul2BoughtInDay},
      {&State::Soul3, &State::Soul3BoughtInDay}, {&State::Soul4, &State::Soul4BoughtInDay},
      {&State::Soul5, &State::Soul5BoughtInDay}, {&State::Soul6, &State::Soul6BoughtInDay},
      {&State::Soul7, &State::Soul7BoughtInDay}, {&State::Soul8, &State::Soul8BoughtInDay},
      {&State::Soul9, &State::Soul9BoughtInDay}, {&State::Soul10, &State::Soul10BoughtInDay},
  };
  const int tier = ToIndex(soul);
  return tier >= 0 && tier < kSoulTierCount ? kRows[tier] : SoulRow{};
}

struct PackRow {
  Property<int>* bought = nullptr;
  Property<int>* restored = nullptr;
  const char* countdownKey = nullptr;
};

// Rows are matched by position alone, so a new pack needs its row at the place of its enumerator.
// Index 0 is the empty row. A pack without a countdown has "" as its key, which keeps it distinct
// from the null of an empty row.
PackRow RowOf(PACK pack) {
  static const PackRow kRows[kEnumCount<PACK>] = {
      {},
      {&State::PackStarter, &State::Restore_PackStarter, KeyData::keyCdTimePackStarter},
      {&State::PackBestValue, &State::Restore_PackBestvalue, KeyData::keyCdTimePackBestValue},
      {&State::PackSpecial, &State::Restore_PackSpecial, KeyData::keyCdTimePackSpecial},
      {&State::PackYellow, &State::Restore_PackYellowZephran, KeyData::keyCdTimePackYellowZephran},
      {&State::PackTorvane, &State::Restore_PackMaster, KeyData::keyCdTimePackTorvane},
      {&State::PackBlue, &State::Restore_PackBlue, KeyData::keyCdTimePackBlue},
      {&State::PackGreenWarrior, &State::Restore_PackGreen, KeyData::keyCdTimePackGreen},
      {&State::PackGod, &State::Restore_PackGod, KeyData::keyCdTimePackGod},
      {&State::PackMoltarLastForm, &State::Restore_PackMoltar, KeyData::keyCdTimePackMoltarLast},
      {&State::PackDoubleCoin, &State::Restore_PackDoubleCoin, ""},
      {&State::PackRemoveAds, &State::Restore_PackRemoveads, ""},
      {&State::PackNoel, &State::Restore_PackNoel, KeyData::keyCdTimePackNoel},
  };
  const int index = ToIndex(pack);
  return index >= 0 && index < std::ssize(kRows) ? kRows[index] : PackRow{};
}

int ValueOr0(const Property<int>* property) { return property ? property->Get() : 0; }

// The fold calls `Load` from left to right. As `Load` also writes back, the first run puts the
// defaults into the store, such as 50 for `Coins`.
void LoadAll(auto&... properties) { (properties.Load(), ...); }

}  // namespace

// The property that uses this is `Stored`, not `Cached`, so each `Get` passes through here,
// including the one in `CheckPackRestore`.
int AsTracedRestore::Read(std::string_view key, int fallback) {
  Log::Info("Set Restore pack Double coin");
  return AsItself::Read(key, fallback);
}

// The order matters: the limit must be set before `LevelMax` is clamped to it, `levelCurrent`
// copies the clamped value, and `CheckLevelNewUpdate` relies on both.
void VariableSystem::Init() {
  levelStoryLimit = kStoryLevelCount;
  IsLogLoadTime = false;

  LoadAll(IsMusic, IsSound, Coins, LevelMax, IDSelected, StarCollect, CountMatchWin, IsRdShowX2, IndexShowx2);
  LoadAll(CountWatchAds, CountWatchAdsAll, CountWeekAds, IsRemoveAds, IsDoubleCoin);
  LoadAll(StrongestHeroBP, NameHeroStrongest);
  LoadAll(IDHeroPvpSelected, CoinPvp, PointPvp, IsVipPvp, CoinPvpGiftInDay, CoinNormalGiftInPvp, TotalCoinInPvp);
  LoadAll(TypeRateLike, TypeRateDislike, TypeRateReport);
  LoadAll(IsPlayedChallenge, IndexFloorPowerChallenge, IndexFloorSaved, IndexJoinPowerMode, IsCanPlayPowerMode);

  // Both index tables, so a damaged store must not get through.
  if (!DataCache::IsHeroOwned(IDSelected)) IDSelected = 0;
  // A stored 0 becomes 1, and a level past the end of the story becomes the last one. The
  // assignment also writes the corrected value to the store.
  LevelMax = std::clamp(LevelMax.Get(), 1, levelStoryLimit);

  gameMode = GameMode::Story;
  levelCurrent = LevelMax;
  idEnemyVerus = 0;
  diffMode = DifficultMode::Easy;
  dictLvRank.clear();
  IsSelectedMap = false;
  DataStarStoryMode::Instance()->ResetMissions();

  // `std::exchange` returns the old flag, so only the first `Init` of a run counts as opening the
  // game; later ones skip this block.
  if (!std::exchange(isCountOpengame, true)) {
    ++CountOpenGame;
    CountMatchShowPush = 0;
  }
  CheckLevelNewUpdate();
  Links().initDailyChallenge();
}

void VariableSystem::CheckLevelNewUpdate() {
  const auto openNextLevel = [] { LevelMax = std::min(LevelMax + 1, levelStoryLimit); };

  const int passedLimit = Prefs().GetInt(KeyData::keyPassLevelLimited);
  // With 300 stored and a limit of 340, the next level opens and the key is deleted, so it happens
  // once. While the two are equal the key stays, waiting for a longer story.
  if (passedLimit > 0 && passedLimit < levelStoryLimit) {
    openNextLevel();
    Prefs().DeleteKey(KeyData::keyPassLevelLimited);
  }

  // `levelCurrent` still holds the level that `Init` copied before any change above. A player at
  // 333 with no match counted there keeps the flag unset and is checked again at the next `Init`.
  if (levelCurrent != kFormerLastLevel || Prefs().GetBool(KeyData::kLevelMigrationDone)) return;
  if (Prefs().GetInt(KeyData::Indexed(KeyData::kCountMatchInLevel, kFormerLastLevel)) > 0) {
    openNextLevel();
    Prefs().SetBool(KeyData::kLevelMigrationDone, true);
  }
}

void VariableSystem::AddCoins(int coins) { Coins += coins; }

void VariableSystem::SpendCoins(int coins) {
  Coins -= coins;
  // Spending 50 out of 30 first stores -20, then 0.
  if (Coins < 0) Coins = 0;
}

void VariableSystem::AddSouls(SoulsID soul, int count) {
  if (Property<int>* held = SoulsHeld(soul)) *held += count;
}

void VariableSystem::SpendSouls(SoulsID soul, int count) {
  if (Property<int>* held = SoulsHeld(soul)) *held -= count;
}

int VariableSystem::GetCountSouls(SoulsID soul) { return ValueOr0(SoulsHeld(soul)); }

void VariableSystem::LogResource(std::string_view flowType, std::string_view itemType, int amount) {
  if (amount > 0) Links().logResource({flowType, itemType, "none", "coin", amount, LevelMax});
}

// These point at static properties, so they stay valid for the whole run, and a `Set` through them
// reaches the store.
Property<int>* VariableSystem::SoulsHeld(SoulsID soul) { return RowOf(soul).held; }
Property<int>* VariableSystem::SoulsBoughtInDay(SoulsID soul) { return RowOf(soul).boughtToday; }
Property<int>* VariableSystem::PackBought(PACK pack) { return RowOf(pack).bought; }
Property<int>* VariableSystem::PackRestored(PACK pack) { return RowOf(pack).restored; }
bool VariableSystem::CheckPackBought(PACK pack) { return ValueOr0(PackBought(pack)) > 0; }
bool VariableSystem::CheckPackRestore(PACK pack) { return ValueOr0(PackRestored(pack)) > 0; }

std::optional<std::string> VariableSystem::GetKeyCountDownTimePack(PACK pack) {
  const char* key = RowOf(pack).countdownKey;
  // A present result can still be an empty string, so a caller that needs a real key must check
  // for both.
  return key ? std::optional<std::string>(key) : std::nullopt;
}

float VariableSystem::GetTimeFactor(TimeType unit) {
  if (unit == TimeType::hours) return 3600;
  // Every unit other than hours and minutes counts as seconds. 1.5 hours thus convert to 3600 *
  // 1.5 = 5400.
  return unit == TimeType::Minutes ? 60 : 1;
}

}  // namespace brawlora
