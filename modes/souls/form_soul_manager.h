// The souls page of the menu. It hosts five screens as tabs, shows the player's wallets, and grants gift souls.
//
// The tab screens are made when the page is first built. Each fills the room below the tab bar, at least 1232 by 536,
// and mounts its content with plain `Mount`. Every operation here is safe before that.
#pragma once

#include "foundation/ui/form_base.h"

namespace brawlora {

class FormDailyDeals;
class FormFreeSoul;
class FormMergeSoul;
class FormShopSoul;
class FormSplitSouls;

class FormSoulManager : public FormBase {
 public:
  enum Tab : int { kShop, kDailyDeals, kFreeSouls, kMerge, kSplit, kTabCount };

  void Open() override;
  void Close() override;
  void OnSelectTab(int tab);
  void UpdateCoinAndCoinPvp();
  /// Adds `gift` souls of tier `id`, from 0, and with `isShowEff` shows them in the menu's popup.
  static void AddGift(int id, int gift, bool isShowEff);

  Ref<FormShopSoul> formShopSoul;
  Ref<FormDailyDeals> formDailyDeals;
  Ref<FormFreeSoul> formFreeSoul;
  Ref<FormMergeSoul> formMergeSoul;
  Ref<FormSplitSouls> formSplitSouls;

 private:
  void Build() override;
  void Update() override;
  void _Init();
  void _OnClickBack();
  void OnActiveForms(int tab);
  void OnDisableAllForm();

  int idTab = kShop;
  bool isFirstOpen = false;
  /// By tab.
  std::vector<Ref<FormBase>> tabForms_;
  Ref<kit::TabsWidget> tabs_;
  Ref<Label> txtCoins, txtCoinPvp;
  Ref<GameObject> objFrameCoinPvp;
};

}  // namespace brawlora
