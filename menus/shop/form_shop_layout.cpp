/*
 * Lays out the coin shop with two shelves of the same ten bundles: a grid of cards and a plainer
 * scrolling list of rows. Both are built every time, and FormShop::_Init decides which one is
 * active. A bundle's id runs from 0 to 9 and serves as the product value, the argument of the buy
 * button and the index of its labels. Amounts start as "0" and prices as empty text; _Init fills
 * the first, and the end of Build the second.
 */
#include <fmt/format.h>

#include "engine/ui/label.h"
#include "foundation/ui/kit.h"
#include "menus/shop/form_shop.h"
#include "menus/shop/localize_price.h"

namespace brawlora {
namespace {

// Ten bundles in five columns make two rows.
constexpr int kColumns = 5;
constexpr Vec2 kBundle{228, 286};
constexpr Vec2 kBundleGap{14, 16};
constexpr Vec2 kPriceButton{190, 58};
constexpr float kHeapHeight = 118;
/// The review presentation lists the bundles in two columns of rows.
constexpr int kRowColumns = 2;
constexpr Vec2 kRow{600, 100};

/// A growing heap of coins along the shelf: two bundles to a picture.
std::string HeapOf(int id) { return fmt::format("coins_{}", id / 2 + 1); }

/// The two dearest bundles, which give the most for the money.
bool IsBest(int id) { return id >= ShopTables::kCoinProducts - 2; }

}  // namespace

// Ids 8 and 9 are the best ones: both turn violet with golden rays, 9 wears the Bestvalue badge
// and 8 the BestDeal one. Pictures go by halves, so ids 0 and 1 share "coins_1" and ids 8 and 9
// share "coins_5".
View FormShop::Bundle(int id) {
  const Color color = IsBest(id) ? theme::kViolet : theme::kBlue;
  // The picture grows with the bundle, from 84 for id 0 to 84 + 4 * 9 = 120 for id 9; the rays and
  // the glow scale with it.
  const float heap = 84 + 4.0f * static_cast<float>(id);
  return kit::Card(theme::Darker(color, 0.35f),
                   {Stack({kit::Rays(heap * 1.8f, IsBest(id) ? theme::kGold : theme::kKi), kit::Glow(heap * 1.3f),
                           kit::Icon(HeapOf(id), heap).With<kit::Bob>(Vec2{0, 4}, 2.4f + 0.1f * id)})
                        .Size(kBundle.x - 24, kHeapHeight),
                    kit::Text("0", theme::kValue.Sized(30).Golden()).Bind(arrTxtCoins[0][static_cast<std::size_t>(id)]),
                    kit::Text(Key::Coins, theme::kNote),
                    kit::Button(Tone::Purchase, "", HANDLER(_IapItems, id), kPriceButton)
                        .Bind(prices_[0][static_cast<std::size_t>(id)])},
                   theme::kGapSmall)
      .Padding({12, 12})
      .Size(kBundle.x, kBundle.y)
      .Children({IsBest(id)
                     ? kit::Badge(id == ShopTables::kCoinProducts - 1 ? Key::Bestvalue : Key::BestDeal, theme::kRed)
                     : View()})
      .With<kit::PopIn>(0.04f * static_cast<float>(id));
}

// Binds its labels in shelf 1 of arrTxtCoins and prices_, where Bundle uses shelf 0, so one loop
// over the shelves can fill both.
View FormShop::BundleRow(int id) {
  return kit::Card(theme::Darker(theme::kBlue, 0.45f),
                   {Row(theme::kGap, {kit::Icon(HeapOf(id), 76),
                                      kit::Text("0", theme::kValue.Sized(28).Golden().Left())
                                          .Grow()
                                          .Bind(arrTxtCoins[1][static_cast<std::size_t>(id)]),
                                      kit::Button(Tone::Purchase, "", HANDLER(_IapItems, id), kPriceButton)
                                          .Bind(prices_[1][static_cast<std::size_t>(id)])})
                        .FillWidth()})
      .Padding({16, 10})
      .Size(kRow.x, kRow.y);
}

void FormShop::Build() {
  const View real =
      Grid(kColumns, kBundle, kBundleGap, Repeat(ShopTables::kCoinProducts, [this](int id) { return Bundle(id); }))
          .Bind(objReal);
  // The review presentation's shelf is plainer: the same bundles, a row each.
  const View fake =
      kit::ScrollArea(kVertical, Grid(kRowColumns, kRow, {16, 12},
                                      Repeat(ShopTables::kCoinProducts, [this](int id) { return BundleRow(id); })))
          .Fill()
          .Bind(objFake)
          .Hidden();
  MountPage(kit::Page({.title = Key::Shop,
                       .onBack = HANDLER(Close),
                       .background = "backgrounds/shop",
                       .corner = {kit::Wallet("coin").Bind(txtCoins)}},
                      {Stack({real}).Fill(), fake}));
  // Has to follow the building of both shelves, since Bundle and BundleRow bind the labels
  // dereferenced here. The index is cast straight to the product, so slot 0 shows the price of
  // product 0.
  for (const auto& shelf : prices_) {
    for (std::size_t id = 0; id < shelf.size(); ++id) LocalizePrice::On(*shelf[id]).Show(static_cast<IAP_Product>(id));
  }
}

}  // namespace brawlora
