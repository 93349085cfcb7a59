/*
 * Drives one offer of the flash sale. Init gives it its products and hero, and OnCheckPointChange
 * then works out its counters from the seconds left, the form's factors and the slot's thresholds.
 * That same call can sell the offer out or raise the notice of recent buyers. Once an offer is
 * marked unavailable, the counters stay blank and taps on its button buy nothing.
 */
#include "menus/flash_sale/item_flash_sale.h"

#include <cmath>

#include "engine/scene/game_object.h"
#include "engine/services/store.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/fighters/fighter_figure.h"
#include "foundation/fighters/roster.h"
#include "foundation/localization/localize.h"
#include "foundation/platform/cc_interface.h"
#include "foundation/platform/presentation.h"
#include "foundation/ui/kit/words.h"
#include "menus/flash_sale/form_flash_sale.h"
#include "menus/flash_sale/hero_on_sale.h"
#include "menus/flash_sale/popup_notify_flash_sale.h"
#include "menus/shop/localize_price.h"

namespace brawlora {
namespace {

/// Every slot's buyers count as if the sale had run this long, and each slot after the first this much longer.
constexpr float kBuyersBaseSeconds = 1860;
constexpr float kBuyersSlotSeconds = 300;
constexpr int kNoticeEverySeconds = 60;

}  // namespace

void ItemFlashSale::Init(IAP_Product normal, IAP_Product sale, HeroID hero, bool isSetName) {
  iapProductNormal = normal;
  iapProductSale = sale;
  iapCurrent = sale;
  indexHero = hero;
  if (isSetName) {
    // A hero that the table in use lacks has no name to show; the slot is then not on sale.
    const CharacterData* row = HeroOnSale(hero);
    nameHero = row ? row->name : std::string();
    if (txtNameHero) txtNameHero->SetText(nameHero);
  }
  if (skeletonGraphic) {
    skeletonGraphic->SetLook(Roster::Get().Hero(hero).look);
    skeletonGraphic->Play("idle_fly_R", true, 0);
  }
  OnSetPrice(false);
}

void ItemFlashSale::OnSetPrice(bool /*isOnSale*/) {
  if (localPrice) {
    // The product is set before the refresh, so that the refresh works with the new one.
    localPrice->idProduct = iapProductSale;
    localPrice->OnSetLocalize(false);
  }
  if (localPriceOld) {
    localPriceOld->idProduct = iapProductNormal;
    localPriceOld->OnSetLocalize(false);
  }
}

void ItemFlashSale::_OnClickBuy() {
  FormBase::PlaySoundClick();
  // The mark covers the button; this is for a tap that reaches it all the same.
  if (!isAvailable) return;
  // The form learns which slot is being bought before the purchase starts, so this is in place
  // even if an answer comes during the call.
  if (formFlashSale) formFlashSale->itemCurrent = *this;
  if (CC_Interface::current) CC_Interface::current->PurchaseItem(iapCurrent);
}

void ItemFlashSale::OnSoldOut() { MarkUnavailable(Key::SoldOut, "lock"); }

void ItemFlashSale::OnOwned() { MarkUnavailable(Key::Owned, "tick_green"); }

void ItemFlashSale::MarkUnavailable(Key text, const char* icon) {
  isAvailable = false;
  if (txtCanBuy) txtCanBuy->SetText("");
  if (txtCountBought) txtCountBought->SetText("");
  if (txtSoldOut) txtSoldOut->SetText(Localize(text));
  if (imgSoldOut) imgSoldOut->SetPicture(kit::Art(icon).picture);
  if (objSoldOut) objSoldOut->SetActive(true);
  OnSetPrice(false);
}

// The form must be set, since the factors and the opened state come from it.
void ItemFlashSale::OnCheckPointChange(int seconds, float valueRd) {
  if (IsForReview() || !formFlashSale) return;
  const std::vector<float>& factors = formFlashSale->lstFactorRd;
  const bool bought = Prefs().GetBool(FormFlashSale::BoughtKey(ID));
  const int last = static_cast<int>(lstTimeChange.size()) - 1;
  // The first threshold that fits wins, so they must run from high to low. Take thresholds 900,
  // 300 and 0, moreAddTime 60 and 500 seconds left: 840 < 500 fails and 240 < 500 holds, so factor
  // 1 is used. If that is 80, 560 / 80 gives 7 chances, or 6 if this player has bought the offer.
  // When nothing fits, the previous count stays.
  for (int i = 0; i <= last; ++i) {
    const int threshold = lstTimeChange[static_cast<std::size_t>(i)];
    if (i < last) {
      if (threshold - moreAddTime < seconds && i < std::ssize(factors)) {
        countBoughtPack =
            static_cast<int>(static_cast<float>(seconds + moreAddTime) / factors[std::size_t(i)]) - (bought ? 1 : 0);
        break;
      }
    } else if (formFlashSale->isOpened && threshold - moreAddTime >= seconds) {
      countBoughtPack = 0;
      OnSoldOut();
    }
  }
  // This is tested after the loop because OnSoldOut may have cleared the flag just above.
  if (!isAvailable) {
    if (txtCountBought) txtCountBought->SetText("");
    if (txtCanBuy) txtCanBuy->SetText("");
    return;
  }
  // Buyers rise as chances fall. For slot 2 with valueRd 60, (2 * 300 + 1860) / 60 is 41, and 7
  // chances left make 34 buyers.
  countBought = std::trunc((static_cast<float>(ID) * kBuyersSlotSeconds + kBuyersBaseSeconds) / valueRd) -
                static_cast<float>(countBoughtPack);
  if (txtCountBought) {
    txtCountBought->SetText(Substitute(Localize(Key::AlreadyBuyFlashSale), "X", static_cast<int>(countBought)));
  }
  if (txtCanBuy) txtCanBuy->SetText(Substitute(Localize(Key::chancesLeftFlashSale), "X", countBoughtPack));

  // moreTimeCheckNotify shifts the moment within the minute: with 20, the notice is due at 100 and
  // 40 seconds left. Further calls in the same second only rewrite its text, as a slide under way
  // is not restarted.
  if (seconds - moreAddTime >= 1 && (seconds + moreTimeCheckNotify) % kNoticeEverySeconds == 0) {
    // The name is still empty if Init ran with isSetName false.
    if (nameHero.empty()) {
      if (const CharacterData* row = HeroOnSale(indexHero)) nameHero = row->name;
    }
    if (PopupNotifyFlashSale* notice = formFlashSale->popupNotifyFlashSale.Get()) {
      notice->OnShowNotify(static_cast<int>(countBought), nameHero);
    }
  }
}

}  // namespace brawlora
