// A plain code entry that a screen may carry beside its own controls: it sends what was typed, as it was typed, to the
// gift-code server, and grants nothing itself. An entry for promotions reads their answers; one for coupons leaves the
// answer to the gift-code screen.
#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "online/gift_codes/gift_code_replies.h"

namespace engine {
class TextInput;
}

namespace brawlora {

class LoadGiftCode : public Component {
 public:
  QLNetWork::TypeGiftCode type = QLNetWork::TypeGiftCode::Coupon;
  Ref<TextInput> inputField;

  /// Sends nothing while the entry is empty.
  void _OnClickSendGiftCode();
  void OnSendGiftCode(const std::string& code);
  void OnGetGiftCode(const std::string& json);
  /// The last promotion answer read, for whoever shows it.
  const std::optional<QLNetWork::PromoData>& LastPromotion() const { return lastPromotion_; }

 private:
  void OnEnable() override;
  void OnDisable() override;

  std::optional<QLNetWork::PromoData> lastPromotion_;
};

}  // namespace brawlora
