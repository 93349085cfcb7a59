/*
 * Builds the offers page: a card for each pack, then the subscription card, then two more cards
 * when review_ is set, all in a two-row grid that scrolls sideways. Each card is bound to a Ref of
 * the form as it is made, so the form's other code can reach it after the build. The page also
 * carries a panel that starts hidden, bound to objTxtCommingSoon. Prices are not written here: the
 * pills start empty and LocalizePrice fills them.
 */
#include <fmt/format.h>

#include "engine/ui/label.h"
#include "foundation/ui/kit.h"
#include "menus/shop/form_select_pack.h"
#include "menus/shop/localize_price.h"

namespace brawlora {
namespace {

constexpr Vec2 kEntry{232, 292};
constexpr Vec2 kEntryGap{16, 16};
constexpr int kRows = 2;
constexpr Vec2 kArt{200, 166};
/// The packs that sell heroes glow violet, the others gold.
Color EntryColor(int pack) {
  // The cut follows the numeric order of PACK, so a pack placed before MoltarLastFormPack in the
  // enum turns violet whatever it holds.
  return pack <= static_cast<int>(PACK::MoltarLastFormPack) ? theme::kViolet : theme::kGold;
}

}  // namespace

View FormSelectPack::Entry(int pack) {
  Ref<Label> price;
  // Packs count from 1 and arrPacks from 0, so pack 1 lands in slot 0 and pack 12 in slot 11.
  const View entry =
      kit::Card(theme::Darker(EntryColor(pack), 0.5f),
                {Stack({kit::Glow(kArt.x * 1.2f, EntryColor(pack)), kit::Icon(fmt::format("packs/{}", pack), kArt.y)})
                     .Size(kArt.x, kArt.y),
                 kit::Text(PackName(static_cast<PACK>(pack)), theme::kHeading.Sized(20)).MaxWidth(kEntry.x - 20),
                 kit::Pill("", theme::kGreen, 40).Bind(price)},
                theme::kGapSmall)
          .Padding({10, 10})
          .Size(kEntry.x, kEntry.y)
          .OnClick(HANDLER(_OnClickPack, pack))
          .Bind(arrPacks[static_cast<std::size_t>(pack - 1)]);
  // Bind fills price while the card is being built, so it can be dereferenced only after that
  // expression.
  LocalizePrice::On(*price).Show(PackProduct(static_cast<PACK>(pack)));
  return entry;
}

/// An offer of another screen: its art, its name and, where it has one, its product's price.
View FormSelectPack::Extra(const kit::Art& art, const kit::Words& name, IAP_Product product, Handler handler,
                           Color color) {
  Ref<Label> price;
  Views content{Stack({kit::Rays(kArt.x * 1.1f, color), kit::Icon(art, kArt.y * 0.7f)}).Size(kArt.x, kArt.y),
                kit::Text(name, theme::kHeading.Sized(20)).MaxWidth(kEntry.x - 20)};
  // Without a product no pill is made and price stays empty, which is what the test before Show
  // relies on.
  if (product != IAP_Product::None) content.push_back(kit::Pill("", theme::kGreen, 40).Bind(price));
  const View entry = kit::Card(theme::Darker(color, 0.5f), content, theme::kGapSmall)
                         .Padding({10, 10})
                         .Size(kEntry.x, kEntry.y)
                         .OnClick(std::move(handler));
  if (price) LocalizePrice::On(*price).Show(product);
  return entry;
}

void FormSelectPack::Build() {
  Views entries;
  for (int pack = 1; pack <= ShopTables::kPacks; ++pack) entries.push_back(Entry(pack));
  // The subscription shares arrPacks with the packs, in a slot of its own, so it can be reached in
  // the same way.
  entries.push_back(Extra("crown", Key::GodMember, IAP_Product::brw_vipweekly, HANDLER(_OnClickSub), theme::kViolet)
                        .Bind(arrPacks[kSubscriptionEntry]));
  if (review_) {
    entries.push_back(
        Extra("vip", "VIP", IAP_Product::brw_vippack, HANDLER(_OnClickVip), theme::kGold).Bind(objPackVip));
    entries.push_back(
        Extra("pass", Key::DragonMember, IAP_Product::brw_dragonmember, HANDLER(_OnClickMember), theme::kGold)
            .Bind(objPackDragonMember));
  }
  // Rounds up so that an odd count still fits: 12 packs and the subscription make 13 entries, (13
  // + 1) / 2 = 7 columns; the two review cards make it 15 entries and 8 columns.
  const int columns = (static_cast<int>(entries.size()) + kRows - 1) / kRows;
  MountPage(
      kit::Page({.title = Caption{"shop.offers"},
                 .onBack = HANDLER(Close),
                 .background = "backgrounds/shop",
                 .corner = {kit::Button(Tone::Secondary, Caption{"shop.restore"}, HANDLER(_OnClickRestore),
                                        theme::kSmallButton)}},
                {kit::ScrollArea(kHorizontal, Grid(columns, kEntry, kEntryGap, entries)).Fill(),
                 kit::Panel({Stack({kit::Rays(260), kit::Icon("offer", 140)}).Size(200),
                             kit::Text(Caption{"shop.allBought"}, theme::kHeading.Sized(26).Wrapped()).MaxWidth(560)})
                     .Padding({40, 30})
                     .Bind(objTxtCommingSoon)
                     .Hidden()}));
}

}  // namespace brawlora
