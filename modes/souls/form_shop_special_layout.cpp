/*
 * Builds the offer as a popup with a row of three cards, one for each entry of `looks`. Each card
 * gets an `ItemShopSpecial` whose labels and picture are bound here and filled later by `_Init`.
 * The order of `looks` is also the order of `arrItemShopSpecial`, by which the form finds its
 * slots.
 */
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/ui/kit.h"
#include "modes/souls/form_shop_special.h"
#include "modes/souls/item_shop_special.h"

namespace brawlora {
namespace {

// Three cards take 750 of the frame's 900, which leaves 150 for the gaps between them and the room
// at the sides.
constexpr Vec2 kSlot{250, 300};
constexpr float kIcon = 96;

struct SlotLook {
  TypeUnlock kind;
  Tone tone;
  kit::Art currency;
  Color color;
};

}  // namespace

void FormShopSpecial::Build() {
  // The product slot sits in the middle, as the best of the three.
  const std::array<SlotLook, 3> looks{{{TypeUnlock::Coin, Tone::Purchase, "coin", theme::kBlue},
                                       {TypeUnlock::Dollar, Tone::Video, "gem", theme::kViolet},
                                       {TypeUnlock::CoinPvp, Tone::Secondary, "pvp_coin", theme::kRed}}};
  Views slots;
  // The index must stay in step with `kProductSlot` in the form's logic, which is 1: moving the
  // `Dollar` entry from the middle would send the pack's price to a paid slot.
  for (std::size_t i = 0; i < looks.size(); ++i) {
    GameObject& object = View().Object();
    ItemShopSpecial& slot = object.Add<ItemShopSpecial>();
    // `_Init` reads this kind to choose the unit price, and the slot reads it again to choose the
    // wallet it charges.
    slot._typeAdd = looks[i].kind;
    arrItemShopSpecial.push_back(Ref(slot));
    const bool product = looks[i].kind == TypeUnlock::Dollar;
    const int index = static_cast<int>(i);
    // The product's button goes to the form, which knows the chosen pack. The others pass their
    // index, and the form hands the click on to that slot.
    const Handler buy = product ? HANDLER(_OnClickBuyPack) : HANDLER(_OnClickBuy, index);
    // The product's button starts empty because its text comes from the store, while a paid one
    // shows a currency picture and a number.
    const View price = product ? kit::Button(Tone::Video, "", buy, {200, 58}).Bind(slot.txtPrice)
                               : kit::Button(looks[i].tone, looks[i].currency, "0", buy, {200, 58}).Bind(slot.txtPrice);
    slots.push_back(
        View(object).Children({kit::Card(looks[i].color,
                                         {kit::Text("", theme::kValue.Sized(20)).FillWidth().Bind(slot.txtTitleSouls),
                                          Stack({kit::Rays(150, product ? theme::kGold : theme::kKi),
                                                 kit::Icon("soul_1", kIcon).Bind(slot.imgSoul)})
                                              .Size(150, 130),
                                          kit::Text("+0", theme::kValue.Sized(28).Golden()).Bind(slot.txtCount), price},
                                         theme::kGapSmall)
                                   .Padding({12, 12})
                                   .Size(kSlot.x, kSlot.y)}));
  }
  MountPopup(
      kit::PopupFrame({.title = Key::LimitedOffer, .onClose = HANDLER(Close), .width = 900},
                      {Stack({kit::Text(Caption{"souls.offer"}, theme::kHeading.Sized(24)).Bind(objTxtTitle),
                              kit::Text(Key::TitleBoughtAllSpecial, theme::kHeading.Sized(24).Colored(theme::kGold))
                                  .Bind(objTxtBoughtAll)
                                  .Hidden()}),
                       Row(theme::kGap, slots)}));
}

}  // namespace brawlora
