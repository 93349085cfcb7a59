// The short popups that confirm a grant of coins, souls or PvP coins. They show what the caller has granted already,
// and close by themselves.
#pragma once

#include <array>

#include "foundation/ui/form_base.h"

namespace brawlora {

/// Closes two seconds after it was last opened, or when it is tapped.
class BriefPopup : public FormBase {
 public:
  void Open() override;

 private:
  Routine IEClose();

  RoutineHandle closer_;
};

class PopupGetCoin : public BriefPopup {
 public:
  enum class Shows { Coins, Souls, GiftCode };
  explicit PopupGetCoin(Shows shows = Shows::Coins) : shows_(shows) {}

  /// For souls, `id` is their kind counted from 0. A kind that does not exist has no picture.
  void _Init(int coin, int id = 0);
  /// For a gift code. `soulType` counts from 1, and 0 is no souls.
  void _InitGiftMore(int coin, int coinPvp, int soulType, int soulValue);
  /// The soul picture of the single grant, or of the gift code's soul row; empty when none shows.
  const Picture& SoulShown() const;

 private:
  void Build() override;

  Shows shows_;
  Ref<Label> txtCoin;
  Ref<Label> txtCoinPvp;
  Ref<Label> txtSoulGiftValue;
  Ref<Image> imgItems;
  Ref<Image> imgSoulGift;
  /// Coins, PvP coins and souls.
  std::array<Ref<GameObject>, 3> arrObjGiftMore;
};

class PopupGetCoinPvp : public BriefPopup {
 public:
  void _Init(int coin);

 private:
  void Build() override;

  Ref<Label> txtCoin;
};

}  // namespace brawlora
