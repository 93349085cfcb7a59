/*
 * Sends the typed code through the network manager and, for a promotion entry, keeps the parsed
 * answer for others to show.
 */
#include "online/gift_codes/load_gift_code.h"

#include "engine/core/log.h"
#include "engine/ui/text_input.h"
#include "online/net/net_manager.h"

namespace brawlora {

// Listens only while enabled; `OnDisable` must undo this connection.
void LoadGiftCode::OnEnable() {
  QLNetWork::NetManager::Instance().OnCallbackGiftCode.Connect(
      *this, [this](const std::string& json) { OnGetGiftCode(json); });
}

void LoadGiftCode::OnDisable() { QLNetWork::NetManager::Instance().OnCallbackGiftCode.Disconnect(*this); }

void LoadGiftCode::_OnClickSendGiftCode() {
  if (!inputField || inputField->Text().empty()) return;
  OnSendGiftCode(inputField->Text());
}

void LoadGiftCode::OnSendGiftCode(const std::string& code) { QLNetWork::NetManager::SendGiftCode(code); }

void LoadGiftCode::OnGetGiftCode(const std::string& json) {
  // Coupon entries hear the same signal, so they drop out here.
  if (type != QLNetWork::TypeGiftCode::Promotion) return;
  Log::Info("Get Promo Code done---");
  // Text that is not JSON clears the previous promotion.
  lastPromotion_ = QLNetWork::PromoData::Parse(json);
}

}  // namespace brawlora
