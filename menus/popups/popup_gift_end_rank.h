// Shows what the end of a PvP season paid, until the player closes it.
#pragma once

#include "foundation/ui/form_base.h"

namespace brawlora {

class PopupGiftEndRank : public FormBase {
 public:
  void _Init(int coin, int coinPvp);

 private:
  void Build() override;

  Ref<Label> txtCoinAdd;
  Ref<Label> txtCoinPvpAdd;
};

}  // namespace brawlora
