// The soul screens' tab of daily deals: three soul packs a day for real money. Which packs and which tiers are drawn
// once a day from the row of the strongest hero's rank, and kept for the rest of the day; each deal can be bought
// once a day. The review presentation shows eight fixed deals instead.
#pragma once

#include <array>
#include <vector>

#include "foundation/data/rewards.h"
#include "foundation/ui/form_base.h"

namespace brawlora {

class ItemDailyDeal;

class FormDailyDeals : public FormBase {
 public:
  static constexpr int kDeals = 3;
  static constexpr int kReviewDeals = 8;
  static constexpr int kTiers = 10;

  /// The deal being bought.
  int idSelected = 0;
  std::vector<SoulPackData> arrPackData;
  std::vector<RandomizeByRank> arrRdByRanks;
  std::array<Ref<ItemDailyDeal>, kDeals> arrItemsDeal;
  std::array<Ref<ItemDailyDeal>, kReviewDeals> arrItemsDealHuman;
  /// Today's packs and tiers, from 1, deal by deal.
  std::vector<int> lstIdPack, lstIdSouls;
  /// The souls held, by tier.
  std::vector<Ref<Label>> txtCountItems;
  Ref<GameObject> objTxtNextDay;
  Ref<GameObject> scrollNormal, scrollHuman;

  FormDailyDeals();

  void Open() override;
  void Close() override;
  void _Init();
  void _InitHuman();
  void SetCountItems();
  void RandomizePack();
  void GetPack();
  void SavePack();
  void _OnClickBuy(int id);
  /// The store has sold the product of the selected deal.
  void OnPurchaseSuccess();
  /// The review deal of a pack: the pack's number from 1, or 0 for none.
  static int GenIdSoulHumanSelect(int idPack);

  /// The rank's name as the rows write it: "SS1" is SS, "A2" stays A2.
  static std::string RankRowName(RankID rank);

 private:
  void Build() override;
  View Deal(int id, bool review);
  /// Fills a slot with `count` souls of tier `tier`, from 1, for `product`.
  static void Fill(ItemDailyDeal& item, int count, int tier, IAP_Product product);
  static void SortDeals(std::vector<int>& packs, std::vector<int>& tiers);
  static std::string BoughtKey(int id, bool review);
};

}  // namespace brawlora
