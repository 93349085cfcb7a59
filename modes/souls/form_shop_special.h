// The offer between two floors of the tower: the souls that the player's strongest hero lacks for its next
// breakthrough, for coins, for PvP coins, and as a larger pack from the store.
#pragma once

#include "foundation/data/rewards.h"
#include "foundation/ui/form_base.h"

namespace brawlora {

class ItemShopSpecial;

class FormShopSpecial : public FormBase {
 public:
  /// Works out the offer and opens the screen.
  void _Init();
  void Open() override;
  void Close() override;
  int CountSoulNeed() const { return countSoulNeed; }
  SoulsID Tier() const { return soulsID; }
  int SoulsPackAdd() const { return soulsPackAdd; }
  /// The store has sold the pack.
  void PurchaseSuccess();
  void CheckBoughtAllPack();

 private:
  void Build() override;
  void GetPrice();
  void GenPackSoul();
  void _OnClickBuyPack();
  /// A paid slot's button, by its place.
  void _OnClickBuy(int slot);

  SoulsID soulsID = SoulsID::Soul1;
  int countSoulNeed = 0;
  float priceCoin = 0;
  float priceCoinPvp = 0;
  SoulPackData soulsPackCurrent;
  int soulsPackAdd = 0;

  std::vector<Ref<ItemShopSpecial>> arrItemShopSpecial;
  Ref<GameObject> objTxtTitle, objTxtBoughtAll;
};

}  // namespace brawlora
