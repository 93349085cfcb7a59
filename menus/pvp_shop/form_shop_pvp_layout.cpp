/*
 * Lays out the PvP shop: a grid with one card for each hero whose unlock type is PvP coins, closed
 * by a "coming soon" card, with the VIP notice and a short notice beside it. `Build` walks the
 * character table and calls `Slot` for each match, which creates the card, attaches an
 * `ItemHeroShopPvp` and records it in `itemHeroShops`. The `Bind` calls fill the references that
 * the screen's logic later shows, hides and writes to. Owned heroes get a card too; `_Init`
 * decides which cards are visible, so a purchase needs no rebuild.
 */
#include "engine/ui/label.h"
#include "foundation/fighters/portrait.h"
#include "foundation/fighters/roster.h"
#include "foundation/player/data_cache.h"
#include "foundation/ui/kit.h"
#include "menus/pvp_shop/form_shop_pvp.h"

namespace brawlora {
namespace {

// With five heroes for sale the closing card makes six cells: a full row of four, then a row of
// two that is centred.
constexpr int kColumns = 4;
constexpr Vec2 kSlot{270, 250};
constexpr float kPortrait = 124;
constexpr Vec2 kTab{220, 50};
/// These two fight only for holders of the VIP pack.
constexpr HeroID kVipOnly[] = {64, 65};

}  // namespace

// Here `id` picks the hero, while `place` only numbers the card and its handler, so the two
// normally differ.
View FormShopPvp::Slot(HeroID id, bool onlyVip, int place) {
  const View slot = View("Hero" + std::to_string(place));
  ItemHeroShopPvp& item = slot.Object().Add<ItemHeroShopPvp>();
  item.ID = id;
  item.isOnlyBuyWithVip = onlyVip;
  // An id past the end of the table keeps the price 0, which `_OnClickBuyHero` refuses to sell at.
  if (id < std::ssize(DataCache::arrCharData))
    item.price = DataCache::arrCharData[static_cast<std::size_t>(id)].coinUnlock;
  // Registers the slot with the screen. `_Init` and `OnHideAllItem` work only through this list,
  // so a card left out of it would never be priced or hidden.
  itemHeroShops.emplace_back(item);
  const RosterEntry& hero = Roster::Get().Hero(id);
  // The click handler outlives this function, so it captures its own reference by value instead of
  // the local `item`.
  const Ref<ItemHeroShopPvp> buyer = item;
  // The button is made with the text "0" and bound to the item's `txtPrice`; the real price
  // appears once `_Init` has run on the item.
  return slot
      .Children({kit::Card(theme::Darker(onlyVip ? theme::kGold : theme::kRed, 0.5f),
                           {Stack({kit::Glow(kPortrait * 1.3f, onlyVip ? theme::kGold : theme::kRed),
                                   FighterPortrait(kPortrait, hero.look)}),
                            kit::Text(hero.name, theme::kHeading.Sized(20)).MaxWidth(kSlot.x - 30),
                            kit::Button(Tone::Purchase, "pvp_coin", "0",
                                        Handler{HandlerName("_OnClickBuyHero", place),
                                                [buyer] {
                                                  if (buyer) buyer->_OnClickBuyHero();
                                                }},
                                        theme::kSmallButton)
                                .Bind(item.txtPrice)},
                           6)
                     .Padding({10, 10})
                     .Fill(),
                 onlyVip ? kit::Badge(Key::VipPvpOnly, theme::kGold) : View()})
      .Size(kSlot.x, kSlot.y);
}

// Starts hidden and is shown through `objNotVip` when a player without VIP tries to buy a VIP
// hero. While it is up it blocks touches, so the player leaves it by one of its two buttons.
View FormShopPvp::VipNotice() {
  return kit::Veil(
             {kit::Panel({Stack({kit::Rays(180), kit::Icon("vip", 100)}),
                          kit::Text(Key::TitleVipOnly, theme::kHeading.Sized(24)).MaxWidth(480),
                          Row(theme::kGapLarge,
                              {kit::Button(Tone::Secondary, Key::Cancel, HANDLER(_OnCloseNotVip)),
                               kit::Button(Tone::Purchase, "vip", Key::BecomeVipPvp, HANDLER(_OnClickBecomeVip))})},
                         theme::kGap)
                  .Padding({30, 24})
                  .Width(560)})
      .Fill()
      .BlockTouches()
      .Bind(objNotVip)
      .Hidden();
}

void FormShopPvp::Build() {
  Views slots;
  int place = 0;
  for (HeroID id = 0; id < std::ssize(DataCache::arrCharData); ++id) {
    if (DataCache::arrCharData[static_cast<std::size_t>(id)].typeUnlock != TypeUnlock::CoinPvp) continue;
    const bool onlyVip = std::ranges::find(kVipOnly, id) != std::end(kVipOnly);
    // `place` grows only for heroes that are sold here: if ids 12, 64 and 65 qualify, they become
    // places 0, 1 and 2.
    slots.push_back(Slot(id, onlyVip, place++));
  }
  // The last place says what comes next, so a shop whose heroes are all owned still tells the player something.
  slots.push_back(kit::Card(theme::Darker(theme::kViolet, 0.55f),
                            {Stack({kit::Glow(130, theme::kViolet), kit::Icon("hero", 84).Opacity(0.8f)}).Size(110),
                             kit::Text(Key::ComingSoon, theme::kHeading.Sized(20)),
                             kit::Text(Caption{"pvpshop.moreSoon"}, theme::kNote).MaxWidth(kSlot.x - 30)},
                            6)
                      .Padding({12, 12})
                      .Size(kSlot.x, kSlot.y)
                      .Named("ComingSoon")
                      .Bind(objHeroComingsoon));
  // The numbers are what `SelectTab` receives: 0 is the page already on view and only clicks,
  // while 1 raises the "coming soon" notice bound to `imgComminSoon`.
  const std::vector<kit::Tab> tabs{{Key::Hero, HANDLER(SelectTab, 0)},
                                   {Caption{"pvpshop.frames"}, HANDLER(SelectTab, 1)}};
  // A short last row stands in the middle: where no hero is for sale, the lone card would otherwise sit in a corner.
  MountPage(
      kit::Page({.title = Key::ShopPvp,
                 .onBack = HANDLER(Close),
                 .background = "backgrounds/shop",
                 .corner = {kit::Wallet("pvp_coin").Bind(txtCoinPvp)}},
                {Column(theme::kGap,
                        {kit::Tabs(tabs, kTab).Bind(tabs_),
                         kit::ScrollList(kVertical, 12, {Grid(kColumns, kSlot, {14, 14}, slots).Justify(Align::Center)})
                             .Grow()
                             .FillWidth()})
                     .Fill(),
                 kit::Notice(Key::ComingSoon).Bind(imgComminSoon).Hidden(), VipNotice()}));
}

}  // namespace brawlora
