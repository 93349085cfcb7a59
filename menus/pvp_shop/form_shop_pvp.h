// The shop that sells heroes for PvP coins, some of them only to holders of the VIP pack.
#pragma once

#include <vector>

#include "foundation/data/enums.h"
#include "foundation/ui/form_base.h"

namespace brawlora {

class ItemHeroShopPvp : public Component {
 public:
  HeroID ID = 0;
  int price = 0;
  bool isOnlyBuyWithVip = false;
  Ref<Label> txtPrice;

  void _Init() const;
  void _OnClickBuyHero() const;
};

class FormShopPvp : public FormBase {
 public:
  /// The notice that a hero is for VIPs only.
  Ref<GameObject> objNotVip;

  void Open() override;
  void Close() override;
  /// Shows the slots of the heroes that are still locked.
  void _Init();
  void SetTextCoin();
  void OnHideAllItem();

 private:
  void Build() override;
  View Slot(HeroID id, bool onlyVip, int place);
  View VipNotice();
  void SelectTab(int id);
  Routine OpenComingSoon();
  void _OnClickBecomeVip();
  void _OnCloseNotVip();

  std::vector<Ref<ItemHeroShopPvp>> itemHeroShops;
  Ref<Label> txtCoinPvp;
  Ref<GameObject> imgComminSoon;
  Ref<GameObject> objHeroComingsoon;
  Ref<kit::TabsWidget> tabs_;
  RoutineHandle comingSoon_;
};

}  // namespace brawlora
