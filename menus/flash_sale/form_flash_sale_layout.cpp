/*
 * Builds the flash sale's page: a row of hero cards, with a clock for the time left in the corner.
 * Build asks Slot for each card in turn, then mounts them all with the page. Slot adds an
 * ItemFlashSale to the card, copies that slot's settings from FlashSaleTable into it, and binds
 * the labels, the figure and the sold-out mark to its fields. The card therefore starts with blank
 * texts, which the item fills in later, and taps on the buy button go straight to that item.
 */
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/fighters/fighter_figure.h"
#include "foundation/ui/kit.h"
#include "menus/flash_sale/flash_sale_table.h"
#include "menus/flash_sale/form_flash_sale.h"
#include "menus/flash_sale/item_flash_sale.h"
#include "menus/shop/localize_price.h"

namespace brawlora {
namespace {

// The hero's name may take 340 - 30 = 310 of this width.
constexpr Vec2 kSlot{340, 500};
constexpr float kFigure = 210;
constexpr Vec2 kBuy{260, 64};
/// The sold-out mark stands over the hero, clear of the name and the counters.
constexpr float kMarkFromTop = 90;
/// Each card pops in a little after the one before it.
constexpr float kPopStep = 0.08f;
/// The line through the normal price, and how far it reaches past the text on each side.
constexpr float kStrike = 2;
constexpr float kStrikeOver = 3;

}  // namespace

View FormFlashSale::Slot(int slot) {
  const View card = View("Offer" + std::to_string(slot));
  ItemFlashSale& item = card.Object().Add<ItemFlashSale>();
  // The number is more than an index: the item builds its bought key from it and scales its count
  // of buyers by it.
  item.ID = slot;
  item.formFlashSale = *this;
  const FlashSaleSlot& settings = FlashSaleTable::Get().slots[static_cast<std::size_t>(slot)];
  item.moreAddTime = settings.moreAddTime;
  item.moreTimeCheckNotify = settings.moreTimeCheckNotify;
  item.lstTimeChange = settings.lstTimeChange;
  arrItemFlashSale[static_cast<std::size_t>(slot)] = item;

  // The button's handler runs after this method has returned, so it holds its own Ref by value and
  // tests it before use.
  const Ref<ItemFlashSale> buyer = item;
  // The normal price, struck through: the line spans the label, whatever the price's length.
  const View oldPrice =
      kit::Text("", theme::kNote.Sized(18))
          .Children({ui::Image().Tint(theme::kRed).Height(kStrike).FillWidth(-kStrikeOver).Pin(Anchor::Center)});
  const View buy = kit::Button(Tone::Purchase, "offer", "",
                               Handler{HandlerName("_OnClickBuy", slot),
                                       [buyer] {
                                         if (buyer) buyer->_OnClickBuy();
                                       }},
                               kBuy);
  // LocalizePrice sits on the struck label itself and on the label inside the button, so the
  // button must contain one. ItemFlashSale::OnSetPrice later sets the product on both.
  item.localPriceOld = LocalizePrice::On(*oldPrice.Object().Get<Label>());
  item.localPrice = LocalizePrice::On(*buy.Object().GetInChildren<Label>());
  // The veil comes after the card so that it lies over it and takes its touches once shown. It
  // stays hidden until the item marks the hero sold out or owned. The pop-in delay grows with the
  // slot: 0, 0.08, then 0.16.
  return card
      .Children(
          {kit::Card(theme::Darker(theme::kViolet, 0.45f),
                     {Stack({kit::Rays(kFigure * 1.2f, theme::kViolet), kit::Glow(kFigure, theme::kGold),
                             FighterPreview(kFigure).Bind(item.skeletonGraphic)})
                          .Size(kFigure),
                      kit::Text("", theme::kHeading.Sized(22)).MaxWidth(kSlot.x - 30).Bind(item.txtNameHero), oldPrice,
                      kit::Text("", theme::kValue.Sized(17)).Bind(item.txtCountBought),
                      kit::Text("", theme::kValue.Sized(17).Colored(theme::kGold)).Bind(item.txtCanBuy), buy},
                     6)
               .Padding({12, 14})
               .Fill(),
           kit::Veil({Column(theme::kGapSmall, {kit::Icon("lock", 64).Bind(item.imgSoldOut),
                                                kit::Text(Key::SoldOut, theme::kTitle.Sized(30)).Bind(item.txtSoldOut)})
                          .Pin(Anchor::Top, {0, kMarkFromTop})})
               .Fill()
               .BlockTouches()
               .Bind(item.objSoldOut)
               .Hidden()})
      .Size(kSlot.x, kSlot.y)
      .With<kit::PopIn>(kPopStep * static_cast<float>(slot));
}

void FormFlashSale::Build() {
  Views slots;
  for (int slot = 0; slot < kFlashSaleSlots; ++slot) slots.push_back(Slot(slot));
  // The clock's label shows zeros until something writes to txtTimeLeft_.
  MountPage(kit::Page(
      {.title = Key::Flashsale,
       .onBack = HANDLER(Close),
       .background = "backgrounds/shop",
       .corner = {kit::Card(theme::Darker(theme::kRed, 0.4f),
                            {Row(theme::kGapSmall,
                                 {kit::Icon("clock", 34),
                                  kit::Text("00:00:00", theme::kValue.Sized(24)).Width(120).Bind(txtTimeLeft_)})})
                      .Padding({14, 6})}},
      {Row(theme::kGapLarge, slots).Pin(Anchor::Center)}));
}

}  // namespace brawlora
