// The store of the ape planet: a giant ape for each weekday, in three difficulties, whose hit points carry over from
// fight to fight. It also counts the player's entries and the damage dealt to all bosses. Its table is
// resources/tables/ape_planet.json.
//
// An untouched boss is stored with its plain maximum. Once it has been fought, the stored value is what really
// remains, and the remote factor with which it started is stored beside it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/data/rewards.h"
#include "foundation/player/key_data.h"
#include "foundation/player/property.h"

namespace brawlora {

BRAWLORA_ENUM(DayOfWeekApe, std::uint8_t, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday, Sunday);
BRAWLORA_ENUM(ModeApe, int, Normal, Hard, Hell);
BRAWLORA_ENUM(StatusMode, int, Lock, Open, Destroyed);

struct LevelApe {
  ModeApe modeApe{};
  float maxHp = 0;
  int damage = 0;
  std::vector<RewardData> arrRewards;
  /// These two are loaded by `Init`.
  float hp = 0;
  StatusMode statusMode{};
};

struct DataApeModeDay {
  DayOfWeekApe day{};
  /// The row of the roster's apes, as text.
  std::string nameSkin;
  AIStyle aiStyle{};
  /// By `ModeApe`.
  std::vector<LevelApe> arrLevelApe;
  /// The highest difficulty that is open, loaded by `Init`.
  ModeApe modeLimitOpened{};
};

class DataApePlanetMode {
 public:
  /// Never null. It lasts for the whole run.
  static DataApePlanetMode* Instance();
  DataApePlanetMode();

  /// The free, video and bought fights that are left.
  static inline Cached<int> CountFree{KeyData::keyCountFreeApe, 3};
  static inline Cached<int> CountVideo{KeyData::keyCountVideoApe, 6};
  static inline Cached<int> CountFightPay{KeyData::keyCountFightPayApe, 0};

  /// By `DayOfWeekApe`.
  std::vector<DataApeModeDay> dataApeMode;

  // Today's boss at the current difficulty.
  DayOfWeekApe dayCurrent{};
  ModeApe modeApe{};
  float hpBossCurrent = 0;
  /// Before the remote factor.
  float hpMax = 0;
  int damage = 0;
  AIStyle aiStyle{};
  std::vector<RewardData> rewards;

  /// The boss on the entry popup, which the versus intro shows too.
  std::string nameSkin;
  /// The damage ever dealt to bosses.
  float HpCollect = 0;

  /// Loads the week. A boss of today that has fallen opens and selects the next difficulty.
  void Init();
  void GetDayOfWeek();
  void GetInforBossOnDay();
  void GetInforCountPlay();
  /// Heals the bosses of the weekday that it is now.
  void ResetHpOnDay() const;
  /// What remains of the boss: from 0 to 1 with `isFilling`, else as a percentage.
  float GetPercentHp(bool isFilling) const;
  /// `hpMax` times the factor with which the boss started. For an untouched boss that is the remote factor, which is
  /// stored now.
  float ScaledMaxHp() const;
  bool IsUntouched() const { return hpBossCurrent == hpMax; }
  void OnSelectMode(int id);
  int IdSkinGorvan() const;
  void OnGetGiftReward() const;
  void SaveHPAttack(float hp) const;
  void AddHpSaved(std::uint64_t hp);
};

}  // namespace brawlora
