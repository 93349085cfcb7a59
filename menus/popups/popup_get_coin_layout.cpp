/*
 * Builds the contents of the grant popups in one of two shapes: a single large prize, or a column
 * of gift rows. Build binds the labels, images and rows that the _Init methods fill afterwards,
 * and in PopupGetCoin shows_ decides which of them are bound. Both shapes hand Close to MountPopup
 * as the tap handler.
 */
#include "foundation/ui/kit.h"
#include "menus/popups/popup_get_coin.h"

namespace brawlora {
namespace {

constexpr float kPrize = 150;
constexpr float kRowIcon = 64;
constexpr float kWidth = 520;

/// A gleaming prize over its amount.
View Prize(const kit::Art& art, Ref<Image>& image, Ref<Label>& amount, Color glow) {
  return Column(
      theme::kGapSmall,
      {
          Stack({kit::Rays(320, glow), kit::Glow(260, glow), kit::Icon(art, kPrize).Bind(image).With<kit::Bob>()})
              .Size(kPrize + 40),
          kit::Text("", theme::kDisplay.Sized(54)).Bind(amount),
      });
}

// The image is a pointer because only the soul row changes its picture; the two coin rows pass
// nullptr and keep the icon given here. The whole row is bound as one object, so that
// _InitGiftMore can hide icon and amount together.
View GiftRow(const kit::Art& art, Ref<Image>* image, Ref<Label>& amount, Ref<GameObject>& row) {
  const View icon = kit::Icon(art, kRowIcon);
  if (image) icon.Bind(*image);
  return Row(theme::kGap, {icon, kit::Text("", theme::kDisplay.Sized(44).Left()).Bind(amount).Width(220)}).Bind(row);
}

/// What the popup gives no button for: a tap anywhere closes it.
View TapHint() { return kit::Text(Caption{"common.tapAnywhere"}, theme::kNote).With<kit::Pulse>(0.04f, 1.6f); }

}  // namespace

void PopupGetCoin::Build() {
  // A tap anywhere takes it away early.
  const Handler close = HANDLER(Close);
  // This branch alone binds arrObjGiftMore, txtCoinPvp and the soul parts, so _InitGiftMore needs
  // a popup made with Shows::GiftCode.
  if (shows_ == Shows::GiftCode) {
    MountPopup(kit::PopupFrame({.title = Key::Reward, .width = kWidth},
                               {
                                   GiftRow("coins_3", nullptr, txtCoin, arrObjGiftMore[0]),
                                   GiftRow("pvp_coin", nullptr, txtCoinPvp, arrObjGiftMore[1]),
                                   GiftRow("soul_1", &imgSoulGift, txtSoulGiftValue, arrObjGiftMore[2]),
                                   TapHint(),
                               }),
               close);
    return;
  }
  const bool souls = shows_ == Shows::Souls;
  MountPopup(
      kit::PopupFrame(
          {.title = Key::Reward, .width = kWidth},
          {Prize(souls ? "soul_1" : "coins_3", imgItems, txtCoin, souls ? theme::kViolet : theme::kGold), TapHint()}),
      close);
}

void PopupGetCoinPvp::Build() {
  // Prize must have an image to bind, but this popup never changes its picture, so a local
  // reference is enough.
  Ref<Image> icon;
  MountPopup(kit::PopupFrame({.title = Key::Reward, .width = kWidth},
                             {Prize("pvp_coin", icon, txtCoin, theme::kKi), TapHint()}),
             HANDLER(Close));
}

}  // namespace brawlora
