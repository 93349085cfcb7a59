// The gift-code screen, opened from the settings: the player types a code, the game sends it signed to the gift-code
// server, and a redeemed code's coins, PvP coins and souls are granted at once and shown in the reward popup. Whether
// a code may be redeemed again is the server's decision; the device keeps no record of codes.
//
// The grant belongs to the request, not to the screen: a player who closes the screen, or leaves the menu, before the
// answer comes still gets what the server has given away once.
#pragma once

#include <string>

#include "foundation/ui/form_base.h"
#include "online/gift_codes/gift_code_replies.h"

namespace brawlora {

class FormGiftCode : public FormBase {
 public:
  /// Seconds for which the send button stays off after a send, unless an answer comes first.
  static constexpr float kSendLockSeconds = 5;
  /// Seconds for which a warning stays.
  static constexpr float kWarningSeconds = 2;

  /// Set by whoever places the screen; this screen does not read it.
  QLNetWork::TypeGiftCode type = QLNetWork::TypeGiftCode::Coupon;
  Ref<TextInput> inputField;
  /// The send button. The kit's face turns it grey while it is off.
  Ref<Button> btnBtnGet;
  Ref<Label> txtWarning;

  /// Empties the entry, hides the warning, ends the send lock and lets the player send.
  void Open() override;
  void Close() override;

  void OnChangeSttGet(bool canGet);
  void _OnClickSendGiftCode();
  void OnSendGiftCode(const std::string& code);
  /// Any answer of the gift-code server, while the screen is enabled: a refusal is shown, a redemption ends the lock.
  void OnGetGiftCode(const std::string& json);
  /// False, with the refusal shown, unless the server redeemed the code.
  bool CheckFailServer(int code);
  /// Grants what a redeemed code gives and shows it. Amounts of 0 or less, and souls of a kind that does not exist,
  /// are neither granted nor shown.
  static void OnAddGift(int coin, int gem, int soulType, int soulValue);

 private:
  void Build() override;
  void OnEnable() override;
  void OnDisable() override;
  void ShowWarning(const std::string& text, float seconds);
  Routine IESendLock();

  RoutineHandle sendLock_;
  RoutineHandle warningHide_;
};

}  // namespace brawlora
