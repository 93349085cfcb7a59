// Shows what is in an offer pack that was just bought. The holiday pack is the one popup that grants something itself:
// its egg hatches a bonus of coins.
#pragma once

#include "foundation/data/enums.h"
#include "foundation/ui/form_base.h"

namespace brawlora {

class PopupGiftPack : public FormBase {
 public:
  void _Init(PACK typePack);
  void Open() override;
  /// Hatches the holiday pack's egg.
  void SetGiftNoel();

 private:
  void Build() override;
};

}  // namespace brawlora
