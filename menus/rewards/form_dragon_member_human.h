// The review presentation's offer of the pass's membership.
#pragma once

#include "foundation/ui/form_base.h"

namespace brawlora {

class FormDragonMemberHuman : public FormBase {
 public:
  /// The membership has been paid for. It is granted once on a device.
  void CallbackSuccess();

 private:
  void Build() override;
  void _OnClickBuy();
  void _OnClickOk();

  Ref<GameObject> objPopupGiftDragonMember;
};

}  // namespace brawlora
