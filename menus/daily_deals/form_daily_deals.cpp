/*
 * Runs the daily soul deals from the draw to the payout. Opening fills the slots through _Init or,
 * in the review presentation, _InitHuman; _Init reads back the stored draw if one was made and
 * otherwise makes one and stores it. A click records the slot in idSelected and starts the store
 * purchase, and OnPurchaseSuccess later uses that slot to set its bought flag, add the souls and
 * fill the screen again. Packs and tiers are numbered from 1 in the lists and in the store, but
 * from 0 as indexes.
 */
#include "menus/daily_deals/form_daily_deals.h"

#include <algorithm>
#include <string>

#include "engine/scene/game_object.h"
#include "engine/services/store.h"
#include "engine/ui/label.h"
#include "foundation/audio/sound_controller.h"
#include "foundation/core/named_enum.h"
#include "foundation/core/random_tools.h"
#include "foundation/platform/cc_interface.h"
#include "foundation/platform/presentation.h"
#include "foundation/player/data_cache.h"
#include "foundation/player/key_data.h"
#include "foundation/player/variable_system.h"
#include "menus/daily_deals/daily_deals_table.h"
#include "menus/daily_deals/item_daily_deal.h"
#include "modes/souls/form_soul_manager.h"
#include "modes/souls/soul_tables.h"
#include "modes/souls/soul_views.h"

namespace brawlora {
namespace {

constexpr char kPackKey[] = "PackRd_";
constexpr char kTierKey[] = "TypeSoulRd_";

}  // namespace

FormDailyDeals::FormDailyDeals() {
  const DailyDealsTable& table = DailyDealsTable::Get();
  arrPackData = table.arrPackData;
  arrRdByRanks = table.arrRdByRanks;
}

// Flags are kept by slot, not by pack, and under separate keys for the two presentations, so
// buying slot 2 in one leaves slot 2 of the other on offer.
std::string FormDailyDeals::BoughtKey(int id, bool review) {
  return KeyData::Indexed(review ? KeyData::kPurchaseOkPackHuman : KeyData::kPurchaseOkPack, id);
}

std::string FormDailyDeals::RankRowName(RankID rank) {
  std::string name(NameOf(rank));
  std::erase(name, '1');
  return name;
}

// _InitHuman uses the result as an index from 0 into the pack's souls, so pack 0 offers entry 1,
// which is tier 2, and pack 7 offers entry 8, which is tier 9.
int FormDailyDeals::GenIdSoulHumanSelect(int idPack) { return idPack >= 0 && idPack < kReviewDeals ? idPack + 1 : 0; }

void FormDailyDeals::Open() {
  EnsureBuilt();
  const bool review = IsForReview();
  if (review) {
    _InitHuman();
  } else {
    _Init();
  }
  scrollNormal->SetActive(!review);
  scrollHuman->SetActive(review);
  FormBase::Open();
}

void FormDailyDeals::Close() { FormBase::Close(); }

void FormDailyDeals::SetCountItems() {
  EnsureBuilt();
  souls::ShowOwned(txtCountItems);
}

// The two lists are sorted apart and then paired by position: packs {7, 2, 5} and tiers {9, 1, 4}
// become the deals 2 with 1, 5 with 4 and 7 with 9. A list of any other length keeps its order.
void FormDailyDeals::SortDeals(std::vector<int>& packs, std::vector<int>& tiers) {
  // Packs go by the first figure of their number, which is their order while there are fewer than ten.
  if (packs.size() == kDeals) {
    std::ranges::stable_sort(packs, {}, [](int pack) { return std::to_string(pack).front(); });
  }
  if (tiers.size() == kDeals) std::ranges::sort(tiers);
}

void FormDailyDeals::RandomizePack() {
  // The return value is not used; the strongest hero's id is read from IdHeroStrongestAll only
  // after this call.
  VariableSystem::GetStrongestHeroBP();
  const HeroID strongest = VariableSystem::IdHeroStrongestAll.Get();
  const RankID rank = strongest >= 0 && strongest < std::ssize(DataCache::arrCharData)
                          ? DataCache::arrCharData[static_cast<std::size_t>(strongest)].rank
                          : RankID::E;
  const std::string name = RankRowName(rank);
  const auto row =
      std::ranges::find_if(arrRdByRanks, [&](const RandomizeByRank& r) { return NameOf(r.rankId) == name; });
  // Without a row nothing is saved and isRdDailyDeal is not set, so the next _Init tries the draw
  // again. Until then the empty lists leave all three slots hidden.
  if (row == arrRdByRanks.end()) {
    lstIdPack.clear();
    lstIdSouls.clear();
    return;
  }
  lstIdPack =
      row->lstRdSoulPack.size() > kDeals ? RandomTools::PickRandom(row->lstRdSoulPack, kDeals) : row->lstRdSoulPack;
  lstIdSouls =
      row->lstRdTypeSoul.size() > kDeals ? RandomTools::PickRandom(row->lstRdTypeSoul, kDeals) : row->lstRdTypeSoul;
  // Sorting comes before saving, so the pairs in the store are the ones on the screen.
  SortDeals(lstIdPack, lstIdSouls);
  SavePack();
}

void FormDailyDeals::SavePack() {
  for (int i = 0; i < kDeals && i < std::ssize(lstIdPack) && i < std::ssize(lstIdSouls); ++i) {
    Prefs().SetInt(KeyData::Indexed(kPackKey, i), lstIdPack[static_cast<std::size_t>(i)]);
    Prefs().SetInt(KeyData::Indexed(kTierKey, i), lstIdSouls[static_cast<std::size_t>(i)]);
  }
  // Set once the keys are written, since it makes _Init read them back instead of drawing anew.
  VariableSystem::isRdDailyDeal = true;
}

// Takes the stored numbers as they are; _Init checks their ranges before using them as indexes.
void FormDailyDeals::GetPack() {
  lstIdPack.clear();
  lstIdSouls.clear();
  for (int i = 0; i < kDeals; ++i) {
    lstIdPack.push_back(Prefs().GetInt(KeyData::Indexed(kPackKey, i)));
    lstIdSouls.push_back(Prefs().GetInt(KeyData::Indexed(kTierKey, i)));
  }
  SortDeals(lstIdPack, lstIdSouls);
}

void FormDailyDeals::Fill(ItemDailyDeal& item, int count, int tier, IAP_Product product) {
  item.SetCountItem(count);
  item.SetPrice(product);
  item.SetImageItem(SoulPicture(static_cast<SoulsID>(tier - 1)));
  item.SetTitle(tier);
}

void FormDailyDeals::_Init() {
  EnsureBuilt();
  objTxtNextDay->SetActive(false);
  SetCountItems();
  if (VariableSystem::isRdDailyDeal) {
    GetPack();
  } else {
    RandomizePack();
  }
  int hidden = 0;
  for (int i = 0; i < kDeals; ++i) {
    ItemDailyDeal& item = *arrItemsDeal[static_cast<std::size_t>(i)];
    // A missing entry becomes 0, which fails the range check below and leaves the slot hidden.
    const int pack = i < std::ssize(lstIdPack) ? lstIdPack[static_cast<std::size_t>(i)] : 0;
    const int tier = i < std::ssize(lstIdSouls) ? lstIdSouls[static_cast<std::size_t>(i)] : 0;
    // A stored draw that no row can hold, such as one damaged in the store, offers nothing in that slot.
    const bool valid = pack >= 1 && pack <= std::ssize(arrPackData) && tier >= 1 && tier <= kTiers;
    const bool bought = Prefs().GetInt(BoughtKey(i, false)) == 1;
    if (valid) {
      const SoulPackData& data = arrPackData[static_cast<std::size_t>(pack - 1)];
      Fill(item, data.arrItemSoulPack[static_cast<std::size_t>(tier - 1)].value, tier, data.keyPrice);
    }
    item.Owner().SetActive(valid && !bought);
    // Only bought slots count: one hidden for an invalid draw does not help to bring up the
    // message for tomorrow.
    if (bought) ++hidden;
  }
  if (hidden == kDeals) objTxtNextDay->SetActive(true);
}

void FormDailyDeals::_InitHuman() {
  EnsureBuilt();
  objTxtNextDay->SetActive(false);
  SetCountItems();
  int hidden = 0;
  for (int j = 0; j < kReviewDeals && j < std::ssize(arrPackData); ++j) {
    ItemDailyDeal& item = *arrItemsDealHuman[static_cast<std::size_t>(j)];
    const SoulPackData& data = arrPackData[static_cast<std::size_t>(j)];
    const ItemSoulPack& souls = data.arrItemSoulPack.at(static_cast<std::size_t>(GenIdSoulHumanSelect(j)));
    const int tier = static_cast<int>(souls.soulId) + 1;
    Fill(item, souls.value, tier, data.keyPrice);
    const bool bought = Prefs().GetInt(BoughtKey(j, true)) == 1;
    item.Owner().SetActive(!bought);
    if (bought) ++hidden;
  }
  if (hidden == kReviewDeals) objTxtNextDay->SetActive(true);
}

void FormDailyDeals::_OnClickBuy(int id) {
  PlaySoundClick();
  const bool review = IsForReview();
  const int count = review ? kReviewDeals : kDeals;
  if (id < 0 || id >= count) return;
  // Recorded before the purchase starts, because OnPurchaseSuccess is given no slot and relies on
  // this one.
  idSelected = id;
  const ItemDailyDeal& item =
      review ? *arrItemsDealHuman[static_cast<std::size_t>(id)] : *arrItemsDeal[static_cast<std::size_t>(id)];
  if (CC_Interface::current) CC_Interface::current->PurchaseItem(item.iapProduct);
}

void FormDailyDeals::OnPurchaseSuccess() {
  EnsureBuilt();
  const bool review = IsForReview();
  if (idSelected < 0 || idSelected >= (review ? kReviewDeals : kDeals)) return;
  // The flag must be stored before the slots are filled again, as _Init and _InitHuman decide by
  // it which slots to hide.
  Prefs().SetInt(BoughtKey(idSelected, review), 1);
  ItemDailyDeal& item = review ? *arrItemsDealHuman[static_cast<std::size_t>(idSelected)]
                               : *arrItemsDeal[static_cast<std::size_t>(idSelected)];
  // Tier and amount are read back from the item as Fill left them. idSoul counts from 1 and is
  // passed on less 1, so tier 4 goes in as 3.
  FormSoulManager::AddGift(item.idSoul - 1, item.countItem, true);
  item.Owner().SetActive(false);
  if (review) {
    _InitHuman();
  } else {
    _Init();
  }
  SetCountItems();
  if (SoundController* sound = SoundController::Instance()) sound->PlaySound(MenuSound::kPurchase);
}

}  // namespace brawlora
