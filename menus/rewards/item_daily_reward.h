// One day's card in the login calendar: its day, its gift, and whether it is taken, today's, or yet to come.
#pragma once

#include "foundation/ui/form_base.h"
#include "menus/rewards/prize.h"

namespace brawlora {

class ItemDailyReward : public Component {
 public:
  /// `onClaim` is offered while the card is today's.
  static View Create(int id, Handler onClaim);
  explicit ItemDailyReward(int id) : Id(id) {}

  void SetTextDay(int day);
  /// The gift's art and amount. A hero day of the first cycle shows its hero instead of the art.
  void SetGift(const Prize& gift, const Prize* hero);

  void Opened();
  void NotOpen();
  void OnGet();
  /// From the second cycle on: the hero art gives way to the gift's.
  void OnChangeNextWeek();

  const int Id;

 private:
  Ref<kit::Face> face_;
  Ref<Label> txtDay, txtGift;
  Ref<GameObject> btnGet, objLight, objDone, objHeroes, objGiftNext;
};

}  // namespace brawlora
