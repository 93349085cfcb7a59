/*
 * Builds the review sale's page from the offers in FlashSaleTable: a row of hero cards, a restore
 * button below them and a hidden thanks popup. Slot makes each card and registers its item in
 * arrItem, where the form's handlers find it by index. Names and ownership are left to
 * ItemFlashSaleReview::Init.
 */
#include "engine/ui/label.h"
#include "foundation/fighters/fighter_figure.h"
#include "foundation/fighters/roster.h"
#include "foundation/ui/kit.h"
#include "menus/flash_sale/flash_sale_table.h"
#include "menus/flash_sale/form_flash_sale_review.h"
#include "menus/shop/localize_price.h"

namespace brawlora {
namespace {

constexpr Vec2 kSlot{320, 440};
constexpr float kFigure = 200;
constexpr Vec2 kBuy{250, 64};

}  // namespace

View FormFlashSaleReview::Slot(int id, HeroID hero, IAP_Product product) {
  const View card = View("Offer" + std::to_string(id));
  ItemFlashSaleReview& item = card.Object().Add<ItemFlashSaleReview>();
  item.ID = id;
  item.IdHeroChecker = hero;
  // Items are appended, so an item's index equals its id only because Build calls Slot with 0, 1,
  // 2 and so on, in order.
  arrItem.emplace_back(item);
  const View buy = kit::Button(Tone::Purchase, "offer", "", HANDLER(_OnClickBuy, id), kBuy);
  // The item keeps this component because its Product method reads the product to buy from it.
  LocalizePrice& price = LocalizePrice::On(*buy.Object().GetInChildren<Label>());
  price.idProduct = product;
  item._localizePrice = price;
  // The buy button and the owned badge share one stack of the button's size, so swapping them does
  // not move the rest of the card.
  return card
      .Children(
          {kit::Card(theme::Darker(theme::kBlue, 0.45f),
                     {Stack({kit::Glow(kFigure, theme::kBlue), FighterPreview(kFigure, Roster::Get().Human(hero).look)})
                          .Size(kFigure),
                      kit::Text("", theme::kHeading.Sized(22)).MaxWidth(kSlot.x - 30).Bind(item.txtName),
                      Stack({buy.Bind(item.objBtnBuy),
                             kit::Pill(Key::Owned, theme::kGreen, 44).Bind(item.objBtnOwned).Hidden()})
                          .Size(kBuy.x, kBuy.y)},
                     8)
               .Padding({12, 14})
               .Fill()})
      .Size(kSlot.x, kSlot.y);
}

void FormFlashSaleReview::Build() {
  Views slots;
  int id = 0;
  for (const FlashSaleReviewOffer& offer : FlashSaleTable::Get().review)
    slots.push_back(Slot(id++, offer.hero, offer.product));
  // The popup blocks touches to the page below while it shows, and its own button is what hides it
  // again.
  const View thanks =
      kit::Veil({kit::Panel({kit::Icon("tick_green", 90), kit::Text(Caption{"flashsale.thanks"}, theme::kHeading),
                             kit::Button(Tone::Primary, Caption{"heroes.claim"}, HANDLER(_OnClickCloseSuccess))},
                            theme::kGap)
                     .Padding({30, 24})
                     .Width(520)})
          .Fill()
          .BlockTouches()
          .Bind(objPopupSucess)
          .Hidden();
  // The popup is listed last so that it lies over the cards and the restore button.
  MountPage(kit::Page(
      {.title = Key::Flashsale, .onBack = HANDLER(Close), .background = "backgrounds/shop"},
      {Column(theme::kGapLarge, {Row(theme::kGapLarge, slots),
                                 kit::Button(Tone::Secondary, Caption{"flashsale.restore"}, HANDLER(_OnClickRestore))})
           .Pin(Anchor::Center),
       thanks}));
}

}  // namespace brawlora
