// The store of the power challenge, a tower of floors climbed in one battle scene. It derives the current floor's
// enemy, numbers and gifts from the floor's number, builds the gift with which a resumed run starts, and holds the
// pool of support items. Its table is resources/tables/tower.json.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/data/rewards.h"
#include "foundation/localization/key.h"

namespace brawlora {

// clang-format off
/// The support items. The first three heal; the last five leave the pool once they are taken.
BRAWLORA_ENUM(ItemPCMode, int,
              RegenHPLv1, RegenHPLv2, RegenHPLv3, MaxHpUpLv1, MaxHpUpLv2, MaxHpUpLv3, AtkUpLv1, AtkUpLv2, AtkUpLv3,
              MaxKiUpLv1, MaxKiUpLv2, MaxKiUpLv3, MaxSpeedUpLv1, MaxSpeedUpLv2, MaxSpeedUpLv3,
              Bloodthirst, Berseker, LastChance, ComboOfGod, Destruction);
// clang-format on

struct FloorsData {
  EnemyID enemyId = 0;
};

struct ItemPCModeData {
  ItemPCMode item{};
  /// Its title and its description.
  Key keyItem{};
  Key keyDesItem{};
  /// Its picture, as a path under art/.
  std::string sprItem{};
};

class DataTowerMode {
 public:
  /// Never null. The battle works on the store of the menu visit that started the run.
  static DataTowerMode* Instance();
  /// Puts the store back to the table's values, for a new visit of the menu.
  static void Renew();
  DataTowerMode();

  // The table.
  /// Each floor's enemy in the normal and the review presentation. Both are read round and round.
  std::vector<FloorsData> floorsData, floorDataFake;
  /// The first floor's enemy.
  int hpBase = 0, kiBase = 0, atkBase = 0;
  float speedBase = 0;
  /// These three by `ItemPCMode`.
  std::vector<float> arrProbsBase;
  std::vector<ItemPCModeData> arrItemsData, arrItemsDataReview;

  // The current floor, as of the last `_Init`.
  /// From 1; 0 before the first join.
  int floorCurrent = 0;
  int floorSaved = 0;
  int numbersOfPlay = 0;
  EnemyID enemyID = kNoEnemy;
  std::int64_t hpCurrent = 0;
  int atkCurrent = 0;
  float kiCurrent = 0, speedCurrent = 0;
  /// What winning it pays.
  int coinInFloors = 0;
  SoulsID soulInFloor = SoulsID::NOTHING;
  /// What a run that resumes here starts with.
  int coinGiftsAll = 0;
  std::vector<GiftsInTower> lstGiftsInTower;
  /// Counts the floors that give souls; one is given whenever it reaches a whole number.
  float totalFactor = 0;

  // The items.
  /// The pool and its present weights, by `ItemPCMode`. They start out full.
  std::vector<ItemPCModeData> lstItems;
  std::vector<float> arrProps;
  /// Those that the hero carries into the run.
  std::vector<ItemPCModeData> lstItemsCurrent;
  /// The last floor that earned an item before the run's first fight, and the gap to the next.
  float lvCheckShowItem = 0, step = 1;

  /// Fixes the current floor and works its state out. With `isLoadStartGame` a best floor of 10 or more resumes at
  /// the last multiple of 10.
  void _Init(bool isLoadStartGame);
  void GenStatsBoss();
  EnemyID GenBoss() const;
  std::int64_t GenHPBoss() const;
  int GenAtkBoss() const;
  int GenKiBoss() const;
  float GenSpeedBoss() const;
  /// The current floor's coins. Sets `coinGiftsAll` too.
  int GenCoinGift();
  /// The soul rule of the menu, over all floors up to the current one, and of the battle, for that floor alone.
  void GenSoulsGift();
  void GenSoulStageCurrent();
  /// 1 the first time that a floor is counted, and 0.5 ever after.
  static float IndexAddStage(int floor);
  /// Notes that a floor's coins have been paid, which halves them from now on.
  static void MarkCoinsGifted(int floor);
  void AddSoulsGift(SoulsID soul, int count) { AddSoulsGift(soul, count, lstGiftsInTower); }
  static void AddSoulsGift(SoulsID soul, int count, std::vector<GiftsInTower>& gifts);

  /// False takes the heal items out of the pool, true puts them back.
  void OnSetNotDetectRegen(bool isDetect);
  /// Three different items. The first offer of a run holds no heal item.
  std::vector<ItemPCModeData> PickItem(bool isFirstPick);
  static bool CheckIndexRd(int index, const std::vector<int>& drawn);
  ItemPCModeData PickSingleItem() const;
  void AddItem(ItemPCMode item) { lstItemsCurrent.push_back({.item = item}); }
  /// Store and load `lstItemsCurrent`. Both leave things alone when there are no items.
  void SaveItem() const;
  void GetItems();

 private:
  bool CountsSoul(int floor);

  /// The heal items' weights while they are out of the pool.
  std::array<float, 3> healWeights_{};
};

}  // namespace brawlora
