/*
 * Fills the grant popups with their amounts and pictures, opens them and closes them on a timer.
 * The _Init methods first call EnsureBuilt, since the labels and images they write to are bound in
 * Build, and end with Open, which starts the closing routine.
 */
#include "menus/popups/popup_get_coin.h"

#include <fmt/core.h>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/core/utils.h"
#include "foundation/ui/kit/words.h"

namespace brawlora {
namespace {

constexpr float kShownSeconds = 2;
constexpr int kSoulKinds = 10;

std::string Plus(int amount) { return "+" + Utils::formatStringWithDot(amount); }

/// The picture of a soul kind counted from 0; none for a kind that does not exist.
Picture SoulPicture(int kind) {
  return kind >= 0 && kind < kSoulKinds ? kit::Art(fmt::format("soul_{}", kind + 1)).picture : Picture();
}

}  // namespace

void BriefPopup::Open() {
  FormBase::Open();
  // Opening again starts the two seconds afresh. Without the stop, a popup opened again after 1.5
  // seconds would be closed by the old routine 0.5 seconds later.
  closer_.Stop();
  closer_ = Run(IEClose());
}

Routine BriefPopup::IEClose() {
  co_await Seconds(kShownSeconds);
  Close();
}

void PopupGetCoin::_Init(int coin, int id) {
  EnsureBuilt();
  txtCoin->SetText(Plus(coin));
  if (shows_ == Shows::Souls) imgItems->SetPicture(SoulPicture(id));
  Open();
}

void PopupGetCoin::_InitGiftMore(int coin, int coinPvp, int soulType, int soulValue) {
  EnsureBuilt();
  arrObjGiftMore[0]->SetActive(coin > 0);
  arrObjGiftMore[1]->SetActive(coinPvp > 0);
  txtCoin->SetText(Plus(coin));
  txtCoinPvp->SetText(Plus(coinPvp));
  arrObjGiftMore[2]->SetActive(soulType != 0);
  if (soulType != 0) {
    // soulType counts from 1, SoulPicture from 0 and the picture names from 1 again: type 3
    // becomes kind 2 and shows soul_3.
    imgSoulGift->SetPicture(SoulPicture(soulType - 1));
    txtSoulGiftValue->SetText("+" + std::to_string(soulValue));
  }
  Open();
}

const Picture& PopupGetCoin::SoulShown() const {
  static const Picture kNone;
  // The gift code layout binds imgSoulGift and not imgItems; the single prize layout does the
  // reverse.
  const Ref<Image>& image = shows_ == Shows::GiftCode ? imgSoulGift : imgItems;
  return image ? image->GetPicture() : kNone;
}

void PopupGetCoinPvp::_Init(int coin) {
  EnsureBuilt();
  txtCoin->SetText(Plus(coin));
  Open();
}

}  // namespace brawlora
