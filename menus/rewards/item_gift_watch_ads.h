// A milestone of the watch-ads screen: a chest that can be claimed once in each cycle, for more every time.
#pragma once

#include "foundation/ui/form_base.h"

namespace brawlora {

class ItemGiftWatchAds : public Component {
 public:
  static View Create(int id);
  explicit ItemGiftWatchAds(int id) : Id(id) {}

  /// Shows the amount and the count, and whether it is locked, claimable or claimed.
  void _Init();

 private:
  enum class State { Locked, Claimable, Claimed };

  View Layout(View card);
  State CurrentState() const;
  int Amount() const;
  void _GetGift(int id);

  int Id;
  Ref<Image> imgGift;
  Ref<Label> txtCoinAdd, txtProcess;
  Ref<GameObject> objLight, objAmount, objGifted, btnClick;
};

}  // namespace brawlora
