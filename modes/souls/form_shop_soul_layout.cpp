/*
 * Lays out the shop tab as a grid of soul tiers on the left and a panel for the chosen tier on the
 * right. While the views are made, their labels, pictures and badges are bound into the fields
 * that the form's logic writes to later, so the texts given here are only placeholders. A tile's
 * own parts go into its `ItemSoulShop`, the owned counts into `txtCountItems`, and the parts of
 * the panel into the form. The tier number ties them together: it is the tile's `ID`, its place in
 * both vectors and the argument of its click.
 */
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/ui/kit.h"
#include "modes/souls/form_shop_soul.h"
#include "modes/souls/soul_tables.h"

namespace brawlora {
namespace {

constexpr int kColumns = 5;
// A row takes 5 * 150 plus four gaps of 10, so 790, and 818 with the panel's padding. With the 400
// of the side panel that makes 1218, just inside the 1232 that a tab is sure to have, so a wider
// cell or another column would make the two panels overlap.
constexpr Vec2 kCell{150, 200};
constexpr float kIcon = 86;
constexpr float kSide = 400;

}  // namespace

void FormShopSoul::Build() {
  // Sized before the loop, because each tile binds its count label into the element at its own
  // tier.
  txtCountItems.assign(kSoulTierCount, {});
  Views cells;
  for (int tier = 0; tier < kSoulTierCount; ++tier) {
    const auto soul = static_cast<SoulsID>(tier);
    // The object and its component come before the views, since the card below binds its labels
    // and highlight into the component's fields.
    GameObject& cellObject = View().Object();
    ItemSoulShop& item = cellObject.Add<ItemSoulShop>();
    item.ID = tier;
    // Pushed in tier order, which lets `Tile()` use the chosen tier as an index.
    arrItemSouls.push_back(Ref(item));
    const View cell =
        View(cellObject)
            .Children(
                {kit::Card(
                     theme::Darker(SoulColor(soul), 0.5f),
                     {kit::Text("", theme::kValue.Sized(18)).FillWidth().Bind(item.txtTitleSoul),
                      Stack({kit::Glow(kIcon, SoulColor(soul)), kit::Icon(SoulPicture(soul), kIcon)}),
                      Row(4, {kit::Text(Key::Owned, theme::kNote.Sized(14)),
                              kit::Text("0", theme::kValue.Sized(16)).Bind(txtCountItems[tier])}),
                      Row(4, {kit::Text(Caption{"souls.leftToday"}, theme::kNote.Sized(14)),
                              kit::Text("0", theme::kValue.Sized(16).Colored(theme::kGold)).Bind(item.txtCount)})},
                     2)
                     .Padding({6, 6})
                     .Fill(),
                 kit::Highlight().Bind(item.objSelected).Hidden()})
            .Size(kCell.x, kCell.y)
            .OnClick(HANDLER(_OnClickSelectItem, tier));
    cells.push_back(cell);
  }
  const View grid = kit::Panel({Grid(kColumns, kCell, {10, 10}, cells)}).Padding({14, 14}).Pin(Anchor::Left);

  const View stepper =
      Row(theme::kGap, {kit::IconButton(Tone::Secondary, "minus", HANDLER(_OnClickDecrease), 54),
                        kit::Inset({kit::Text("1", theme::kValue.Sized(30)).Bind(txtCountBuy)}, 0).Size(110, 58),
                        kit::IconButton(Tone::Secondary, "plus", HANDLER(_OnClickIncrease), 54)});
  const View byCoin = Stack({kit::PriceButton(Tone::Purchase, Caption{"heroes.buy"}, "coin", "0",
                                              HANDLER(_OnClickBuySoulsByCoin), {300, 70})
                                 .Bind(txtCoinBuy),
                             kit::Badge(Key::SoldOut).Bind(objLimitOnDayCoin).Hidden()})
                          .Size(300, 70);
  // Two references cover this stack: `objLimitOnDayPvp` switches only the badge over the button,
  // while `objBtnBuyCoinPvp` switches the button and badge together.
  const View byPvp = Stack({kit::PriceButton(Tone::Secondary, Caption{"heroes.buy"}, "pvp_coin", "0",
                                             HANDLER(_OnClickBuySoulByCoinPvp), {300, 70})
                                .Bind(txtCoinPvpBuy),
                            kit::Badge(Key::SoldOut).Bind(objLimitOnDayPvp).Hidden()})
                         .Size(300, 70)
                         .Bind(objBtnBuyCoinPvp);
  const View side =
      kit::Panel({kit::Text("", theme::kHeading).Bind(txtNameSelected_),
                  Stack({kit::Rays(200, theme::kGold), kit::Icon("soul_1", 130).Bind(imgSelected_)}).Size(200, 170),
                  stepper, byCoin, byPvp},
                 theme::kGap)
          .Padding({18, 16})
          .Width(kSide)
          .Pin(Anchor::Right);
  Mount(Stack({grid, side}).Fill());
}

}  // namespace brawlora
