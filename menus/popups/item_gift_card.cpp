/*
 * Builds a gift card whose two faces lie in one stack, and switches between them by turning parts
 * on and off. Make creates the component, binds its parts and leaves the back, the video mark, the
 * tick and the highlight hidden. _Init stores the gift and writes its text, OnHide covers it,
 * OnShowVideo adds the video mark, and OnGifted uncovers the gift again from the stored type.
 */
#include "menus/popups/item_gift_card.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "foundation/core/utils.h"
#include "foundation/ui/kit.h"

namespace brawlora {
namespace {

constexpr Vec2 kCard{150, 200};

}  // namespace

View ItemGiftCard::Make(Ref<ItemGiftCard>& card, Handler onClick) {
  const View view = Stack().Size(kCard.x, kCard.y).OnClick(std::move(onClick)).With<ItemGiftCard>();
  ItemGiftCard& item = *view.Object().Get<ItemGiftCard>();
  card = Ref<ItemGiftCard>(item);
  view.Bind(item.btnClick);
  const View face = Stack({kit::Card(theme::kBlue).Fill(),
                           Column(theme::kGapSmall, {Stack({kit::Icon("coin", 84).Bind(item.objGiftCoin),
                                                            kit::Icon("pvp_coin", 84).Bind(item.objGiftPvp).Hidden()})
                                                         .Size(90),
                                                     kit::Text("", theme::kValue.Sized(26)).Bind(item.txtGift)}),
                           ui::Image(kit::Art("card_back").picture).Fill().Bind(item.imgNotOpen).Hidden(),
                           kit::Pill("", theme::kViolet)
                               .Children({kit::Icon("video", 26)})
                               .Bind(item.objVideo)
                               .Hidden()
                               .Pin(Anchor::Bottom, {0, 10}),
                           kit::Icon("tick_green", 44).Bind(item.objDone).Hidden().Pin(Anchor::TopRight, {-8, -8}),
                           kit::Highlight().Bind(item.objImgSelected).Hidden()})
                        .Fill();
  face.AttachTo(view.Object());
  return view;
}

// Touches neither the back nor the tick and the highlight, so it gives a plain face-up card only
// while those are still hidden, as Make leaves them.
void ItemGiftCard::_Init(TypeCardGiftBox type, int value, int idCard) {
  typeCard = type;
  valueGfit = value;
  IDCard = idCard;
  objGiftCoin->SetActive(type == TypeCardGiftBox::Coin);
  objGiftPvp->SetActive(type == TypeCardGiftBox::PvpCoin);
  txtGift->SetText("+" + Utils::formatStringWithDot(value));
  objVideo->SetActive(false);
  btnClick->interactable = false;
}

// Only hides the gift: typeCard and the text of txtGift stay as they are, and OnGifted needs both.
void ItemGiftCard::OnHide() {
  imgNotOpen->SetActive(true);
  objGiftCoin->SetActive(false);
  objGiftPvp->SetActive(false);
  txtGift->Owner().SetActive(false);
  objVideo->SetActive(false);
  btnClick->interactable = true;
}

void ItemGiftCard::OnShowVideo() { objVideo->SetActive(true); }

void ItemGiftCard::OnGifted() {
  objVideo->SetActive(false);
  objDone->SetActive(true);
  imgNotOpen->SetActive(false);
  // OnHide turned both icons off, so the stored type picks the one to bring back: for PvpCoin,
  // objGiftPvp comes on and objGiftCoin stays off.
  objGiftCoin->SetActive(typeCard == TypeCardGiftBox::Coin);
  objGiftPvp->SetActive(typeCard == TypeCardGiftBox::PvpCoin);
  txtGift->Owner().SetActive(true);
  objImgSelected->SetActive(true);
}

}  // namespace brawlora
