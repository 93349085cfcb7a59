/*
 * Builds the tiles that show a support item and fills them from the tower's item table. Small and
 * Large create the component first and bind the new views into its fields; _Init then writes
 * picture and texts, so it must run after one of them. The small tile leaves the description and
 * the highlight unbound, which is why those two refs are tested before use.
 */
#include "modes/tower/item_support_pc_mode.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/platform/presentation.h"
#include "foundation/ui/kit.h"

namespace brawlora {
namespace {

constexpr float kSmallIcon = 64, kLargeIcon = 120;
constexpr Vec2 kSmallTile{150, 150}, kLargeTile{250, 330};
/// The review presentation's heroes fight with mana.
constexpr std::string_view kKi = "Ki", kMana = "Mana";

}  // namespace

// Outside the review presentation the localized text comes back unchanged. Otherwise each match is
// replaced and the search goes on behind the inserted word: in "Ki, Ki" the first match at 0 gives
// "Mana, Ki", and the next search starts at 4.
std::string ItemText(Key key) {
  std::string text = Localize(key);
  if (!IsForReview()) return text;
  for (std::size_t at = text.find(kKi); at != std::string::npos; at = text.find(kKi, at + kMana.size())) {
    text.replace(at, kKi.size(), kMana);
  }
  return text;
}

void ItemSupportPCMode::_Init(ItemPCMode shown) {
  // A tile is filled again for each new offer, so a mark left from the last choice has to go
  // first.
  OnDeselected();
  item = shown;
  // The table is read by the enum's index, so its rows must stand in enum order; at() throws for
  // an item without a row.
  const ItemPCModeData& row = DataTowerMode::Instance()->lstItems.at(ToIndex(shown));
  imgIcon->SetPicture(kit::Art(row.sprItem).picture);
  txtItem->SetText(ItemText(row.keyItem));
  if (txtDes) txtDes->SetText(ItemText(row.keyDesItem));
}

void ItemSupportPCMode::OnSelected() const {
  if (objSelected) objSelected->SetActive(true);
}

void ItemSupportPCMode::OnDeselected() const {
  if (objSelected) objSelected->SetActive(false);
}

View ItemSupportPCMode::Small(Ref<ItemSupportPCMode>& tile) {
  GameObject& object = View().Object();
  ItemSupportPCMode& item = object.Add<ItemSupportPCMode>();
  tile = Ref(item);
  return View(object).Children({
      kit::Card(theme::kPanel, {kit::Icon("", kSmallIcon).Bind(item.imgIcon),
                                kit::Text("", theme::kValue.Sized(16)).Bind(item.txtItem).Width(kSmallTile.x - 16)})
          .Justify(Align::Center)
          .Size(kSmallTile.x, kSmallTile.y)
          .With<kit::PopIn>(),
  });
}

// The highlight lies over the card as its child and starts hidden; OnSelected and OnDeselected
// only switch it. The tap handler is moved into the card, so the owner decides what a tap means.
View ItemSupportPCMode::Large(Ref<ItemSupportPCMode>& tile, Handler onTap) {
  GameObject& object = View().Object();
  ItemSupportPCMode& item = object.Add<ItemSupportPCMode>();
  tile = Ref(item);
  return View(object).Children({
      kit::Card(theme::kPanel,
                {Stack({kit::Glow(kLargeIcon * 1.6f, theme::kKi.WithAlpha(0.35f)),
                        kit::Icon("", kLargeIcon).Bind(item.imgIcon)})
                     .Size(kLargeIcon + 20),
                 kit::Text("", theme::kHeading.Sized(22)).Bind(item.txtItem).Width(kLargeTile.x - 20),
                 kit::Text("", theme::kNote).Bind(item.txtDes).Width(kLargeTile.x - 28)},
                theme::kGap)
          .Justify(Align::Center)
          .Size(kLargeTile.x, kLargeTile.y)
          .Children({kit::Highlight().Bind(item.objSelected).Hidden()})
          .OnClick(std::move(onTap)),
  });
}

}  // namespace brawlora
