// The tower's table, its floors and their gifts.
#include "modes/tower/data_tower_mode.h"

#include <algorithm>
#include <cmath>

#include "engine/core/service.h"
#include "engine/services/table.h"
#include "foundation/data/tables.h"
#include "foundation/platform/links.h"
#include "foundation/player/variable_system.h"

namespace brawlora {
namespace {

// The row counts asked of the table. Floors above them start over in GenBoss, so they do not limit
// the climb.
constexpr int kFloorRows = 125;
constexpr int kReviewFloorRows = 12;
/// A run resumes at a multiple of this, and the enemies grow faster at each.
constexpr int kCheckpoint = 10;
/// The enemies make a leap at each multiple of this.
constexpr int kMilestone = 50;

// Floor 1 pays 200 and floor 2 pays 230. The growth stops after floor 28, and from floor 29 on the
// pay is a flat 10000.
constexpr int kFirstFloorCoins = 200;
constexpr float kCoinGrowth = 1.15f;
constexpr int kLastGrowingFloor = 28;
constexpr int kTopFloorCoins = 10000;
/// Far above any floor that a player can climb, a fight at a time. A stored floor beyond it is damage, and the sum of
/// the coins of the floors below it would not fit an int.
constexpr int kHighestFloor = 100000;
constexpr char kCoinsGiftedKey[] = "CoinPCGifted_";
constexpr char kSoulCountedKey[] = "isGiftedSoulStage_";

/// The last floor of each soul tier. Those above give `Soul9`.
constexpr std::array kLastFloorOfTier{10, 30, 50, 70, 90, 110, 130, 170};

SoulsID SoulOfFloor(int floor) {
  // Finds the first tier whose last floor is not below this one: floor 10 gives index 0, floor 11
  // gives 1, and floor 171 runs past the eight entries to index 8. The cast needs the tiers of
  // SoulsID to be numbered from 0 in the same order.
  return static_cast<SoulsID>(std::ranges::lower_bound(kLastFloorOfTier, floor) - kLastFloorOfTier.begin());
}

std::vector<FloorsData> ReadFloors(const TableRow& list, int count) {
  const int lastEnemy = static_cast<int>(Tables::Ingame().EnemiesStory.size()) - 1;
  std::vector<FloorsData> floors;
  for (const TableRow& enemy : list.Rows(count)) floors.push_back({enemy.Int(0, lastEnemy)});
  return floors;
}

Key ReadKey(const TableRow& field) {
  const std::string name = field.Text();
  for (const Key key : AllKeys()) {
    if (KeyName(key) == name) return key;
  }
  // A name that matches no key ends here, as there is no key to fall back on.
  field.Fail("is no text key");
}

}  // namespace

DataTowerMode* DataTowerMode::Instance() { return &Service<DataTowerMode>(); }

// Assigning over the existing object keeps pointers from Instance() usable while replacing all
// that they reach, the carried items and totalFactor included.
void DataTowerMode::Renew() { *Instance() = DataTowerMode(); }

DataTowerMode::DataTowerMode() {
  const TableRow table = TableRow::Load("tables/tower.json");
  hpBase = table["hpBase"].Int(1);
  kiBase = table["kiBase"].Int(1);
  atkBase = table["atkBase"].Int(1);
  speedBase = table["speedBase"].Float(1);
  floorsData = ReadFloors(table["floors"], kFloorRows);
  floorDataFake = ReadFloors(table["reviewFloors"], kReviewFloorRows);
  for (const TableRow& row : table["items"].Rows(kEnumCount<ItemPCMode>)) {
    const auto item = ReadEnum<ItemPCMode>(row["item"]);
    // The lists are indexed by ItemPCMode, so the row for value 3 must be the fourth. A row out of
    // order would pair an item with another's weight and text.
    if (ToIndex(item) != std::ssize(arrItemsData)) row["item"].Fail("is out of order");
    arrItemsData.push_back({item, ReadKey(row["title"]), ReadKey(row["description"]), row["picture"].Text()});
    arrProbsBase.push_back(row["weight"].Float(0.01f));
  }
  lstItems = arrItemsDataReview = arrItemsData;
  arrProps = arrProbsBase;
  // Keeps the heal weights from the start, so putting those items back works even if they were
  // never taken out.
  std::copy_n(arrProps.begin(), healWeights_.size(), healWeights_.begin());
}

void DataTowerMode::_Init(bool isLoadStartGame) {
  floorSaved = std::clamp(VariableSystem::IndexFloorSaved.Get(), 0, kHighestFloor);
  if (isLoadStartGame && floorSaved >= kCheckpoint) {
    // Integer division drops the last digit: a best floor of 37 resumes at 30. This must come
    // before floorCurrent is read below, which picks up the new value.
    VariableSystem::IndexFloorPowerChallenge = floorSaved / kCheckpoint * kCheckpoint;
  }
  floorCurrent = std::clamp(VariableSystem::IndexFloorPowerChallenge.Get(), 0, kHighestFloor);
  numbersOfPlay = VariableSystem::IndexJoinPowerMode;
  GenStatsBoss();
}

// Works from floorCurrent, so that has to be set first. With the menu loaded the gifts of the
// whole climb are gathered; otherwise just this floor's soul is added.
void DataTowerMode::GenStatsBoss() {
  enemyID = GenBoss();
  hpCurrent = GenHPBoss();
  atkCurrent = GenAtkBoss();
  kiCurrent = static_cast<float>(GenKiBoss());
  speedCurrent = GenSpeedBoss();
  coinInFloors = GenCoinGift();
  if (Links().isMenuLoaded()) {
    GenSoulsGift();
  } else {
    GenSoulStageCurrent();
  }
}

EnemyID DataTowerMode::GenBoss() const {
  if (floorCurrent < 1) return kNoEnemy;
  const std::vector<FloorsData>& floors = IsForReview() ? floorDataFake : floorsData;
  // Floors count from 1 and rows from 0. With 125 rows, floor 126 meets the enemy of floor 1
  // again. The check above keeps floor 0 from turning -1 into a large unsigned number.
  return floors[(floorCurrent - 1) % floors.size()].enemyId;
}

// In both recurrences a floor keeps a share of the floor below and adds `amount` times `factor`, which both grow.

std::int64_t DataTowerMode::GenHPBoss() const {
  if (floorCurrent < 1) return 0;
  int hp = hpBase;
  float kept = 0.5f, factor = 0.8f, factorStep = 0.2f, amount = 500;
  // Floor 2 has amount 1000 and factor 1.0, so it gives 1000 plus half of hpBase; floor 3 adds
  // 1500 * 1.2 = 1800 to half of that. The steps grow before they are used, so floor 10 itself
  // already feels its larger step.
  for (int floor = 2; floor <= floorCurrent; ++floor) {
    if (floor % kCheckpoint == 0) factorStep += 0.2f;
    if (floor % kMilestone == 0) kept += 0.1f;
    amount += 500;
    factor += factorStep;
    hp = RoundToInt(amount * factor + kept * static_cast<float>(hp));
  }
  return hp;
}

int DataTowerMode::GenAtkBoss() const {
  if (floorCurrent < 1) return 0;
  int attack = atkBase;
  float factor = 0.8f, factorStep = 0.2f, amount = 41;
  // Floor 2 gives 50 * 1.0 plus half of atkBase, and floor 3 gives 59 * 1.2 plus half of floor 2's
  // attack. Rounding at each floor feeds into the next.
  for (int floor = 2; floor <= floorCurrent; ++floor) {
    if (floor % kCheckpoint == 0) factorStep += 0.1f;
    amount += 9;
    factor += factorStep;
    attack = RoundToInt(0.5f * static_cast<float>(attack) + amount * factor);
  }
  return attack;
}

int DataTowerMode::GenKiBoss() const {
  constexpr int kKiForEachMilestone = 500;
  // The division comes first and drops the remainder: floor 49 adds nothing, floor 50 adds 500 and
  // floor 100 adds 1000.
  return floorCurrent < 1 ? 0 : kiBase + floorCurrent / kMilestone * kKiForEachMilestone;
}

float DataTowerMode::GenSpeedBoss() const {
  constexpr float kGainForEachCheckpoint = 0.5f, kSlowest = 12, kFastest = 20;
  if (floorCurrent < 1) return 0;
  // The first floor takes the table's speed as it is, outside the limits of 12 and 20 that hold
  // from floor 2 on.
  if (floorCurrent == 1) return speedBase;
  const int checkpoints = floorCurrent / kCheckpoint;
  return std::clamp(speedBase + kGainForEachCheckpoint * static_cast<float>(checkpoints), kSlowest, kFastest);
}

int DataTowerMode::GenCoinGift() {
  int coins = floorCurrent < 1 ? 0 : kFirstFloorCoins;
  int full = coins;
  coinGiftsAll = coins;
  for (int floor = 2; floor <= floorCurrent; ++floor) {
    // The growth runs on the full pay and not on the halved one, so a floor already paid does not
    // lower those above it. A repeated floor 2 pays 115, yet floor 3 still grows from 230.
    full = floor <= kLastGrowingFloor ? RoundToInt(static_cast<float>(full) * kCoinGrowth) : kTopFloorCoins;
    coins = Prefs().GetBool(KeyData::Indexed(kCoinsGiftedKey, floor)) ? full / 2 : full;
    // The current floor is left out of the sum, as its coins are still to be won.
    if (floor < floorCurrent) coinGiftsAll += coins;
  }
  return coins;
}

void DataTowerMode::MarkCoinsGifted(int floor) { Prefs().SetBool(KeyData::Indexed(kCoinsGiftedKey, floor), true); }

void DataTowerMode::GenSoulsGift() {
  lstGiftsInTower.clear();
  soulInFloor = SoulsID::NOTHING;
  for (int floor = 2; floor <= floorCurrent; ++floor) {
    // Up to floor 170 souls come from the running count. Above it each tenth floor gives one, and
    // CountsSoul is not called, so those floors are neither marked nor added to totalFactor.
    const bool gives = floor <= kLastFloorOfTier.back() ? CountsSoul(floor) : floor % kCheckpoint == 0;
    if (!gives) continue;
    AddSoulsGift(SoulOfFloor(floor), 1);
    if (floor == floorCurrent) soulInFloor = SoulOfFloor(floor);
  }
}

void DataTowerMode::GenSoulStageCurrent() {
  // lstGiftsInTower is not cleared here, unlike in GenSoulsGift, so the soul joins what the list
  // already holds.
  soulInFloor = CountsSoul(floorCurrent) ? SoulOfFloor(floorCurrent) : SoulsID::NOTHING;
  if (soulInFloor != SoulsID::NOTHING) AddSoulsGift(soulInFloor, 1);
}

/// Counts an even floor, and tells whether that completes a soul.
bool DataTowerMode::CountsSoul(int floor) {
  if (floor % 2 != 0) return false;
  // From a total of 0, new floors 2 and 4 give 1 and 2, a soul each; floors counted before give
  // 0.5 and 1, a soul for the pair. Halves are exact in a float, so the comparison below is
  // reliable. The call also marks the floor, so asking twice can change the answer.
  totalFactor += IndexAddStage(floor);
  return totalFactor == std::floor(totalFactor);
}

float DataTowerMode::IndexAddStage(int floor) {
  const std::string key = KeyData::Indexed(kSoulCountedKey, floor);
  if (Prefs().GetBool(key)) return 0.5f;
  Prefs().SetBool(key, true);
  return 1;
}

void DataTowerMode::AddSoulsGift(SoulsID soul, int count, std::vector<GiftsInTower>& gifts) {
  // Keeps one row per tier, adding to the count of a row that is already there.
  const auto row = std::ranges::find(gifts, soul, &GiftsInTower::soulsID);
  if (row == gifts.end()) {
    gifts.push_back({soul, count});
  } else {
    row->giftSouls += count;
  }
}

}  // namespace brawlora
