/*
 * Lets the player type a gift code, sends it and pays out what the server grants. A reply is
 * handled on two separate paths: the callback given with the request grants the gift, while the
 * handler connected in OnEnable deals with the form's button and warning. The send button is
 * locked for a while after each send, and a successful reply frees it sooner.
 */
#include "online/gift_codes/form_gift_code.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/services/device.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/text_input.h"
#include "foundation/data/enums.h"
#include "foundation/localization/localize.h"
#include "foundation/player/variable_system.h"
#include "menus/menu_manager.h"
#include "menus/popups/popup_get_coin.h"
#include "online/net/log_safety.h"
#include "online/net/net_manager.h"

namespace brawlora {
namespace {

/// After the lock, the warning stays this much longer.
constexpr float kWarningAfterLock = 1;

}  // namespace

void FormGiftCode::Open() {
  EnsureBuilt();
  inputField->SetText("");
  txtWarning->SetActive(false);
  FormBase::Open();
  // This also stops a send lock left from the last visit, which would have freed the button, so
  // the next line frees it by hand.
  StopAllRoutines();
  OnChangeSttGet(true);
}

void FormGiftCode::Close() {
  PlaySoundClick();
  FormBase::Close();
}

void FormGiftCode::OnEnable() {
  // Paired with OnDisable, so a hidden form does not react to replies.
  QLNetWork::NetManager::Instance().OnCallbackGiftCode.Connect(
      *this, [this](const std::string& json) { OnGetGiftCode(json); });
}

void FormGiftCode::OnDisable() { QLNetWork::NetManager::Instance().OnCallbackGiftCode.Disconnect(*this); }

void FormGiftCode::OnChangeSttGet(bool canGet) { btnBtnGet->interactable = canGet; }

void FormGiftCode::_OnClickSendGiftCode() {
  const std::string typed = inputField->Text();
  std::string code = typed;
  // Spaces are dropped wherever they stand: "AB 12" is sent as "AB12".
  std::erase(code, ' ');
  // The code is as good as a coupon to whoever reads the log.
  Log::Info("giftCode input: {}", QLNetWork::MaskedText(typed));
  if (!Device().networkReachable) {
    ShowWarning(Localize(Key::CannotConnectServer), kWarningSeconds);
    return;
  }
  // Locked before the request goes out, so that a second tap cannot send the same code again.
  OnChangeSttGet(false);
  OnSendGiftCode(code);
  // After an early unlock the previous lock may still be running, and would free the button too
  // soon for this send.
  sendLock_.Stop();
  sendLock_ = Run(IESendLock());
}

void FormGiftCode::OnSendGiftCode(const std::string& code) {
  // The callback captures nothing of the form, so granting does not depend on the form still being
  // open.
  QLNetWork::NetManager::SendGiftCode(code, [](const std::string& json) {
    const std::optional<QLNetWork::GiftcodeData> reply = QLNetWork::GiftcodeData::Parse(json);
    if (!reply || reply->code != QLNetWork::GiftcodeData::kRedeemed) return;
    const QLNetWork::GiftCode& gift = reply->data.attrs;
    OnAddGift(gift.REWARD_COIN, gift.REWARD_GEM, gift.REWARD_SOULTYPE, gift.REWARD_SOULVALUE);
  });
}

void FormGiftCode::OnGetGiftCode(const std::string& json) {
  const std::optional<QLNetWork::GiftcodeData> reply = QLNetWork::GiftcodeData::Parse(json);
  // Without a success the button stays locked until IESendLock frees it.
  if (!reply || !CheckFailServer(reply->code)) return;
  OnChangeSttGet(true);
}

// Returns true when the code was redeemed; any other code shows the same warning, and only the log
// tells them apart.
bool FormGiftCode::CheckFailServer(int code) {
  if (code == QLNetWork::GiftcodeData::kRedeemed) return true;
  Log::Info("code: {}", code);
  ShowWarning(Localize(Key::CodeInvailNotFound), kWarningSeconds);
  return false;
}

void FormGiftCode::OnAddGift(int coin, int gem, int soulType, int soulValue) {
  // The server counts soul types from 1 and the enum from 0, so type 3 becomes SoulsID 2 below. A
  // type out of range or an amount of 0 grants no souls, but coins and gems are still paid.
  const bool souls = soulType >= 1 && soulType <= kSoulTierCount && soulValue > 0;
  // The reply's gems are credited as CoinPvp.
  if (gem > 0) VariableSystem::CoinPvp += gem;
  if (coin > 0) VariableSystem::AddCoins(coin);
  if (souls) VariableSystem::AddSouls(static_cast<SoulsID>(soulType - 1), soulValue);
  // The popup only shows what has been granted.
  if (MenuManager* menu = MenuManager::Instance(); menu && menu->formPopupGetMoreGift) {
    // Parts that were not granted are passed as 0, so a negative amount never reaches the popup.
    menu->formPopupGetMoreGift->_InitGiftMore(std::max(coin, 0), std::max(gem, 0), souls ? soulType : 0,
                                              souls ? soulValue : 0);
  }
}

void FormGiftCode::ShowWarning(const std::string& text, float seconds) {
  txtWarning->SetText(text);
  txtWarning->SetActive(true);
  // Otherwise the timer of an earlier warning would hide this one before its time.
  warningHide_.Stop();
  warningHide_ = After(seconds, [this] { txtWarning->SetActive(false); });
}

Routine FormGiftCode::IESendLock() {
  co_await Seconds(kSendLockSeconds);
  OnChangeSttGet(true);
  co_await Seconds(kWarningAfterLock);
  txtWarning->SetActive(false);
}

}  // namespace brawlora
