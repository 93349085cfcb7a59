// A milestone of the watch-ads screen: a chest that can be claimed once in each cycle of videos, for more every cycle.
#pragma once

#include "foundation/ui/form_base.h"

namespace brawlora {

struct AdsMilestone;

class ItemGiftWatchAds : public Component {
 public:
  /// The milestone's card, with this component on it.
  static View Create(int id);
  explicit ItemGiftWatchAds(int id) : Id(id) {}

  /// Shows the amount and the count, and whether it is locked, claimable or claimed.
  void _Init();
  void Lock();
  void Open();
  void Opened();
  /// The claim button.
  void _GetGift();

  /// Its index among the milestones.
  const int Id;

 private:
  enum class State { Locked, Claimable, Claimed };

  View Layout(View card);
  const AdsMilestone& Milestone() const;
  State CurrentState() const;
  /// The base amount times the cycles so far, the current one included.
  int Amount() const;

  Ref<kit::TileWidget> tile;
  Ref<Label> txtCoinAdd, txtProcess;
  Ref<GameObject> objNotify, objGifted, btnClick;
};

}  // namespace brawlora
