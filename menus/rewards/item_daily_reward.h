// One day's card in the login calendar.
#pragma once

#include "foundation/ui/form_base.h"
#include "menus/rewards/prize.h"

namespace brawlora {

class ItemDailyReward : public Component {
 public:
  /// `onClaim` is offered while the card is today's.
  static View Create(Handler onClaim);

  void SetTextDay(int day);
  void SetGift(const Prize& prize);

  /// Taken, yet to come, and ready to be taken.
  void Opened() { SetState(false, true); }
  void NotOpen() { SetState(false, false); }
  void OnGet() { SetState(true, false); }

 private:
  void SetState(bool ready, bool taken);

  Ref<kit::Face> face_;
  Ref<GameObject> emblem_;
  Ref<Label> txtDay, txtGift;
  Ref<GameObject> btnGet, objLight, objDone;
};

}  // namespace brawlora
