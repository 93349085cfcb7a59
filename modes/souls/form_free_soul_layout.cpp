/*
 * Builds one tile per soul tier, under a row with the counts held. Each tile is an object with an
 * ItemSoulFreeShop on it, whose members are bound to the labels, buttons and veil made here. The
 * buttons lead back through _OnClickWatch, which finds the tile by its tier.
 */
#include "engine/ui/label.h"
#include "foundation/ui/kit.h"
#include "modes/souls/form_free_soul.h"
#include "modes/souls/item_soul_free_shop.h"
#include "modes/souls/soul_tables.h"
#include "modes/souls/soul_views.h"

namespace brawlora {
namespace {

constexpr int kColumns = 5;
// Five cells and four gaps of 10 make the grid 5 * 224 + 40 = 1160 wide.
constexpr Vec2 kCell{224, 196};
constexpr float kIcon = 74;
constexpr Vec2 kGet{170, 52};

}  // namespace

void FormFreeSoul::Build() {
  const SoulTables& tables = SoulTables::Get();
  Views cells;
  for (int tier = 0; tier < kSoulTierCount; ++tier) {
    const auto soul = static_cast<SoulsID>(tier);
    GameObject& object = View().Object();
    // The component must exist before the views below, since they bind straight into its members.
    ItemSoulFreeShop& tile = object.Add<ItemSoulFreeShop>();
    tile.ID = tier;
    tile.timeWait = tables.timeWait.at(tier);
    // Tiles are added in tier order, so the index in arrItems equals the tier; _OnClickWatch
    // relies on it.
    arrItems.push_back(Ref(tile));
    // The two buttons share one box of kGet's size and run the same handler. The veil with the
    // timer comes after the card so that it lies over it.
    cells.push_back(
        View(object)
            .Children({kit::Card(theme::Darker(SoulColor(soul), 0.5f),
                                 {kit::Text("", theme::kValue.Sized(18)).FillWidth().Bind(tile.txtTitleSoul),
                                  Stack({kit::Glow(kIcon, SoulColor(soul)), kit::Icon(SoulPicture(soul), kIcon)}),
                                  // A subscriber of the review presentation sees no video on it: the soul is free.
                                  Stack({kit::Button(Tone::Video, "video", "+1", HANDLER(_OnClickWatch, tier), kGet)
                                             .Bind(tile.objGetNormal),
                                         kit::Button(Tone::Primary, "gift", "+1", HANDLER(_OnClickWatch, tier), kGet)
                                             .Bind(tile.objGetForReview)
                                             .Hidden()})
                                      .Size(kGet.x, kGet.y)},
                                 4)
                           .Padding({8, 8})
                           .Fill(),
                       kit::Veil({Row(6, {kit::Icon("clock", 34),
                                          kit::Text("00:00:00", theme::kValue.Sized(24).Colored(theme::kGold))
                                              .Bind(tile.txtTimer)})})
                           .Fill()
                           .Bind(tile.objFrameBlack)
                           .Hidden()})
            .Size(kCell.x, kCell.y));
  }
  Mount(Column(theme::kGap,
               {kit::Panel({Row(theme::kGap, {kit::Text(Key::DesFreeSoul, theme::kBody.Sized(18).Left()).Grow(),
                                              souls::OwnedRow(txtCountItems, 50)})
                                .FillWidth()})
                    .Padding({14, 8})
                    .FillWidth(),
                Grid(kColumns, kCell, {10, 10}, cells)})
            .Fill());
}

void FormFreeSoul::_OnClickWatch(int tier) { arrItems.at(tier)->_OnClickWatchAds(); }

}  // namespace brawlora
