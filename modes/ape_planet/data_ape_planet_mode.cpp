/*
 * Reads the week's bosses from the table once, then lays the saved progress over them in `Init`.
 * The chosen day and difficulty are copied into flat fields, which the screens and the fight's
 * result read. Saving a boss's health writes only to the preferences, so `Init` has to run again
 * before the fields and statuses show it.
 */
#include "modes/ape_planet/data_ape_planet_mode.h"

#include <algorithm>

#include "engine/core/service.h"
#include "engine/services/table.h"
#include "foundation/core/utils.h"
#include "foundation/platform/cc_interface.h"
#include "foundation/platform/links.h"
#include "foundation/player/variable_system.h"

namespace brawlora {
namespace {

constexpr int kLastApeSkin = 6;
constexpr char kRewardSource[] = "killbossapeplanet";

std::string ModeKey(DayOfWeekApe day) { return KeyData::Indexed(KeyData::keyModeApeCurrent, ToIndex(day)); }

std::string OpenedKey(DayOfWeekApe day) {
  return fmt::format("{}_day{}", KeyData::keyMaxModApeOnDayOpened, ToIndex(day));
}

std::string HpKey(DayOfWeekApe day, ModeApe mode) {
  return fmt::format("{}_day{}_mode{}", KeyData::keyHPBossApePlanet, ToIndex(day), ToIndex(mode));
}

std::string FactorKey(DayOfWeekApe day, ModeApe mode) {
  return fmt::format("{}{}_{}", KeyData::keyHpFactorApeMode, ToIndex(day), ToIndex(mode));
}

// Saved numbers and tile ids pass through here before they index the levels: -1 becomes Normal and
// 5 becomes Hell.
ModeApe ModeFrom(int value) { return static_cast<ModeApe>(std::clamp(value, 0, ToIndex(ModeApe::Hell))); }

DayOfWeekApe Today() {
  constexpr int kWeek = kEnumCount<DayOfWeekApe>;
  // Turns a week that counts from Sunday as 0 into one that starts on Monday: 1 becomes 0 and 0
  // becomes 6. Adding the week first keeps the remainder from going negative.
  return static_cast<DayOfWeekApe>((VariableSystem::GetDayOfWeek() + kWeek - 1) % kWeek);
}

// A reward exists only if its column does. They are added as coins, PvP coins, souls, and the
// result screen's tiles keep that order.
LevelApe ReadLevel(const TableRow& row, ModeApe mode) {
  LevelApe level{.modeApe = mode, .maxHp = row["maxHp"].Float(1), .damage = row["damage"].Int(1), .arrRewards = {}};
  if (row.Has("coins")) level.arrRewards.push_back({.typeReward = TypeReward::Coins, .coinsAdd = row["coins"].Int(1)});
  if (row.Has("pvpCoins")) {
    level.arrRewards.push_back({.typeReward = TypeReward::CoinPvp, .coinsPvpAdd = row["pvpCoins"].Int(1)});
  }
  if (row.Has("soul")) {
    level.arrRewards.push_back(
        {.typeReward = TypeReward::Souls, .soulId = ReadEnum<SoulsID>(row["soul"]), .soulsGift = row["souls"].Int(1)});
  }
  return level;
}

}  // namespace

DataApePlanetMode* DataApePlanetMode::Instance() { return &Service<DataApePlanetMode>(); }

DataApePlanetMode::DataApePlanetMode() {
  for (const TableRow& row : TableRow::Load("tables/ape_planet.json").Rows(kEnumCount<DayOfWeekApe>)) {
    DataApeModeDay& day = dataApeMode.emplace_back();
    day.day = ReadEnum<DayOfWeekApe>(row["day"]);
    // The new entry is already counted, so the first row must be day 0, the second day 1 and so
    // on. Other code finds a boss by using the weekday as the index.
    if (ToIndex(day.day) + 1 != std::ssize(dataApeMode)) row["day"].Fail("is out of order");
    day.nameSkin = std::to_string(row["skin"].Int(0, kLastApeSkin));
    day.aiStyle = ReadEnum<AIStyle>(row["aiStyle"]);
    for (const ModeApe mode : kEnum<ModeApe>.values) day.arrLevelApe.push_back(ReadLevel(row[NameOf(mode)], mode));
  }
}

void DataApePlanetMode::Init() {
  // Today must be known first, because the saved difficulty is kept under the day's key.
  GetDayOfWeek();
  modeApe = ModeFrom(Prefs().GetInt(ModeKey(dayCurrent)));
  for (DataApeModeDay& day : dataApeMode) {
    day.modeLimitOpened = ModeFrom(Prefs().GetInt(OpenedKey(day.day)));
    for (LevelApe& level : day.arrLevelApe) {
      level.statusMode = level.modeApe <= day.modeLimitOpened ? StatusMode::Open : StatusMode::Lock;
      // A boss without a saved value gets its plain maximum, which is what `IsUntouched` looks
      // for.
      level.hp = Prefs().GetFloat(HpKey(day.day, level.modeApe), level.maxHp);
      // Only today's bosses can be marked as beaten. On other days a fallen boss is shown as open
      // or locked.
      if (day.day != dayCurrent || level.hp > 0) continue;
      level.statusMode = StatusMode::Destroyed;
      if (level.modeApe != modeApe || modeApe == ModeApe::Hell) continue;
      // The levels run from Normal to Hell, so this step affects the rest of the loop. If Normal
      // has fallen, Hard becomes current and is read as open on the next turn; if Hard has fallen
      // too, Hell follows.
      modeApe = ModeFrom(ToIndex(modeApe) + 1);
      Prefs().SetInt(ModeKey(dayCurrent), ToIndex(modeApe));
      if (day.modeLimitOpened < modeApe) {
        day.modeLimitOpened = modeApe;
        Prefs().SetInt(OpenedKey(dayCurrent), ToIndex(modeApe));
      }
    }
  }
  // Has to come after the loop, which may have moved `modeApe` on.
  GetInforBossOnDay();
  GetInforCountPlay();
}

void DataApePlanetMode::GetDayOfWeek() { dayCurrent = Today(); }

void DataApePlanetMode::GetInforBossOnDay() {
  const DataApeModeDay& day = dataApeMode[ToIndex(dayCurrent)];
  const LevelApe& level = day.arrLevelApe[ToIndex(modeApe)];
  aiStyle = day.aiStyle;
  hpBossCurrent = level.hp;
  hpMax = level.maxHp;
  damage = level.damage;
  rewards = level.arrRewards;
}

void DataApePlanetMode::GetInforCountPlay() {
  CountFree.Load();
  CountVideo.Load();
  CountFightPay.Load();
  HpCollect = static_cast<float>(Prefs().GetULong(KeyData::keyHpBossApePlanetSaved));
}

// Takes the weekday from the clock instead of `dayCurrent`, and writes only the preferences. The
// loaded levels keep their old health until `Init`, and the opened difficulties stay open.
void DataApePlanetMode::ResetHpOnDay() const {
  const DataApeModeDay& day = dataApeMode[ToIndex(Today())];
  for (const LevelApe& level : day.arrLevelApe) Prefs().SetFloat(HpKey(day.day, level.modeApe), level.maxHp);
}

float DataApePlanetMode::ScaledMaxHp() const {
  const float remoteFactor = CC_Interface::current ? CC_Interface::current->factorHpBossApeMode : 1;
  const std::string key = FactorKey(dayCurrent, modeApe);
  // Freezes the factor when the fight begins. With a plain maximum of 1000 and a factor of 1.5 the
  // boss has 1500; if the remote factor later becomes 2, a wounded boss is still measured against
  // 1500.
  if (IsUntouched()) Prefs().SetFloat(key, remoteFactor);
  return hpMax * Prefs().GetFloat(key, remoteFactor);
}

float DataApePlanetMode::GetPercentHp(bool isFilling) const {
  const float most = ScaledMaxHp();
  // An untouched boss holds the plain maximum, so dividing would show 1000 of 1500 as two thirds
  // instead of full.
  const float share = IsUntouched() ? 1 : hpBossCurrent / most;
  return isFilling ? share : share * 100;
}

void DataApePlanetMode::OnSelectMode(int id) {
  modeApe = ModeFrom(id);
  Prefs().SetInt(ModeKey(dayCurrent), ToIndex(modeApe));
  GetInforBossOnDay();
}

int DataApePlanetMode::IdSkinGorvan() const { return Utils::GetInt(dataApeMode[ToIndex(dayCurrent)].nameSkin); }

// Pays the rewards in the flat fields, so it must run before `Init` moves on to the next
// difficulty.
void DataApePlanetMode::OnGetGiftReward() const {
  for (const RewardData& reward : rewards) {
    switch (reward.typeReward) {
      case TypeReward::Souls:
        VariableSystem::AddSouls(reward.soulId, reward.soulsGift);
        break;
      case TypeReward::CoinPvp:
        VariableSystem::CoinPvp += reward.coinsPvpAdd;
        Links().logResource({"source", kRewardSource, "", "coinPvp", reward.coinsPvpAdd, VariableSystem::LevelMax});
        break;
      case TypeReward::Coins:
        VariableSystem::Coins += reward.coinsAdd;
        VariableSystem::LogResource("source", kRewardSource, reward.coinsAdd);
        break;
    }
  }
}

void DataApePlanetMode::SaveHPAttack(float hp) const { Prefs().SetFloat(HpKey(dayCurrent, modeApe), hp); }

void DataApePlanetMode::AddHpSaved(std::uint64_t hp) {
  const std::uint64_t total = Prefs().GetULong(KeyData::keyHpBossApePlanetSaved) + hp;
  Prefs().SetULong(KeyData::keyHpBossApePlanetSaved, total);
  // The exact total stays an integer in the preferences. This copy is for display, as a float
  // cannot hold every whole number above 16,777,216.
  HpCollect = static_cast<float>(total);
}

}  // namespace brawlora
