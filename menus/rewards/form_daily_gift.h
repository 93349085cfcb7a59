// The login calendar: one gift for each day on which the player visits, in cycles of 28. The first cycle has six
// heroes in it (or their day's coins, for a hero already owned); all later ones pay the table's second column.
#pragma once

#include "foundation/ui/form_base.h"
#include "menus/rewards/prize.h"

namespace brawlora {

class ItemDailyReward;
struct HeroDay;

class FormDailyGift : public FormBase {
 public:
  static constexpr const char* kCycleKey = "nextmonth";

  /// Entries of this cycle that are claimed, the day of the year of the last claim, and the cycle's number from 0.
  int dayGiftPresent = 0;
  int prevDay = 0;
  int indexWeek = 0;
  /// The three are read from the store.
  bool isInit = false;

  void Open() override;
  void Close() override;

  /// Reads the three numbers from the store, once.
  void OnGetInforDayGift();
  /// Claims today's entry, unless that has been done today.
  void GetGift();
  /// Pays the entry that was claimed last. A subscriber gets it a second time this way.
  void OnGetGift();

  /// What day `day` (1 to 28) of the present cycle gives, as its card shows it.
  Prize GiftOn(int day) const;

 private:
  void Build() override;
  void _Init();
  /// In the first cycle, the hero of that day, if it has one.
  const HeroDay* HeroDayOn(int day) const;

  std::vector<Ref<ItemDailyReward>> lstItemDailyreward;
  Ref<GameObject> objVipX2Gift;
};

}  // namespace brawlora
