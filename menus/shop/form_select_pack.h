// The list of offer packs that the main menu opens: an entry for every pack not yet bought and one for the weekly
// subscription while it is not held, and once none is left a note that more are coming. The review presentation's list
// also offers the VIP PvP pack and the membership until they are held. Each presentation has its own list.
#pragma once

#include <array>

#include "foundation/ui/form_base.h"
#include "foundation/ui/kit/words.h"
#include "menus/shop/shop_tables.h"

namespace brawlora {

class FormSelectPack : public FormBase {
 public:
  explicit FormSelectPack(bool review = false) : review_(review) {}

  /// The entry of the weekly subscription, after the packs'.
  static constexpr int kSubscriptionEntry = ShopTables::kPacks;

  /// Entry i is pack i + 1, and the holiday pack's, the last of them, is never listed; then the subscription's.
  std::array<Ref<GameObject>, ShopTables::kPacks + 1> arrPacks;
  Ref<GameObject> objTxtCommingSoon;
  /// Only in the review presentation's list, each while it is not held.
  Ref<GameObject> objPackVip, objPackDragonMember;

  void Open() override;
  void Close() override;
  /// Lists what is still for sale.
  void _Init();
  /// Opens the pack form of this list's presentation on that pack.
  void _OnClickPack(int id);
  void _OnClickRestore();
  /// Hides the subscription's entry while it is held.
  void OnCheckInitSub();

 private:
  void Build() override;
  View Entry(int pack);
  View Extra(const kit::Art& art, const kit::Words& name, IAP_Product product, Handler handler, Color color);
  void _OnClickVip();
  void _OnClickMember();
  void _OnClickSub();

  bool review_;
};

}  // namespace brawlora
