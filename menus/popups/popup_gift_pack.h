// Shows what is in an offer pack that was just bought. The holiday pack is the one popup that grants something itself:
// its gift opens on a bonus of coins, and only then can the popup be closed.
#pragma once

#include "foundation/data/enums.h"
#include "foundation/ui/form_base.h"

namespace brawlora {

class PopupGiftPack : public FormBase {
 public:
  /// The holiday bonus: at least the first, less than the second.
  static constexpr int kNoelCoinsFrom = 25000, kNoelCoinsTo = 35000;
  /// The holiday gift glows, then opens, then the OK button comes.
  static constexpr float kNoelGlow = 2, kNoelOpen = 0.5f, kNoelOk = 1;

  int idSprChar = -1;
  int idSprCoin = -1;
  bool isNormalPack = false, isDoubleCoin = false, isRemoveAds = false, isNoelPack = false;
  /// The coins that the holiday gift added when it last opened.
  int noelCoins = 0;

  void _Init(PACK typePack);
  void Open() override;
  /// Opens the holiday gift.
  void SetGiftNoel();
  bool CanClose() const;

 private:
  void Build() override;
  void OnResetAll();
  void ActiveGiftPack();
  Routine IEGiftNoel();
  void _OnClickOk();

  Ref<GameObject> btnOk, objDoubleCoin, objRemoveAds, objNoel, objEaster, objLight, objCoinNoel, objEffNoel, objNormal;
  Ref<Image> imgAvtChar, imgCoin;
  Ref<Label> txtCoinNoel;
  RoutineHandle noel_;
};

}  // namespace brawlora
