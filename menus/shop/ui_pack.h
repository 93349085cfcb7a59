// The offer packs: one-time purchases of coins, heroes at a level, and the double-coin and no-ads flags. `UIPack` shows
// one pack, in the art and contents of its view, with its price and, on most packs, an "ends in" that starts again
// whenever it runs out. The menu has one for each presentation; each is filled from its own rows of the shop's table.
#pragma once

#include <array>
#include <vector>

#include "foundation/data/enums.h"
#include "foundation/ui/form_base.h"
#include "menus/shop/shop_tables.h"

namespace brawlora {

class CountDownTimes;

/// The art, contents and countdown of one pack. The twelve differ only in their row.
class UIPackView : public Component {
 public:
  PACK type = PACK::None;
  /// Absent on the packs that have no limited time.
  Ref<CountDownTimes> countdown;
  /// One run of the countdown, in the unit of its entry.
  float timeInitCountdown = 0;

  /// Starts the countdown where it has one (the holiday pack's never does), and shows the view.
  void Init();
  void Open();
  void Close();
  /// Bound to the countdown's end: it runs again at once, so the offer never runs out.
  void _DoneCountdownPack();
};

class UIPack : public FormBase {
 public:
  /// The rows of the presentation that this form is for.
  explicit UIPack(bool review = false);

  /// By `PACK` value less one.
  std::array<Ref<UIPackView>, ShopTables::kPacks> views;
  std::vector<GiftPack> GiftPacks;
  PACK type = PACK::None;
  // The row of the pack shown.
  int coinAdd = 0;
  bool isDoubleCoin = false, isRemoveAds = false, isHaveEasterEgg = false;
  std::vector<GiftHero> gifts;

  void Open() override;
  void Close() override;
  /// Shows pack `type`.
  void Init(PACK pack);
  /// The store sold the pack: grants its row, shows what came, and marks it bought.
  void BuySuccessful();
  void _BuyClick();
  void _CloseClick();
  void _DoneCountDownTime();
  void OffThis();

  void SetPack();
  void ActivePack();
  /// Marks the pack bought, and so restorable.
  static void ResetKeyPackBought(PACK pack);
  bool IsReview() const { return review_; }

 private:
  void Build() override;
  View PackView(const GiftPack& row);
  View Contents(const GiftPack& row);

  bool review_;
  Ref<Label> txtTitle, txtPrice;
};

}  // namespace brawlora
