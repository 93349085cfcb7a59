// The login calendar: one gift for each day on which the player visits, in cycles of 28. The first cycle has six
// heroes in it; all later ones pay the table's second column.
#pragma once

#include <optional>

#include "foundation/ui/form_base.h"
#include "menus/rewards/prize.h"

namespace brawlora {

class ItemDailyReward;

class FormDailyGift : public FormBase {
 public:
  /// Entries of this cycle that are claimed, the day of the year of the last claim, and the cycle's number from 0.
  int dayGiftPresent = 0;
  int prevDay = 0;
  int indexWeek = 0;

  void Open() override;
  void Close() override;

  /// Reads the three numbers from the store, once.
  void OnGetInforDayGift();
  /// Claims today's entry, unless that has been done.
  void GetGift();
  /// Pays the entry that was claimed last. A subscriber gets it a second time this way.
  void OnGetGift();

 private:
  void Build() override;
  void _Init();
  void StartNextCycleIfDue();
  /// For the day, 1 to 28, of the present cycle.
  std::optional<Prize> HeroOn(int day) const;
  Prize RowOn(int day) const;
  void OfferWhatFollows();

  bool isInit = false;
  std::vector<Ref<ItemDailyReward>> lstItemDailyreward;
  Ref<GameObject> objVipX2Gift;
};

}  // namespace brawlora
