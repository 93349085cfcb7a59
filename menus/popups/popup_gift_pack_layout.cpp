/*
 * Lays out the four possible contents of the pack popup on top of one another in a single picture
 * area, with a confirmation line and the OK button beneath. Each content is bound to its own
 * object, and most of them start visible here; the reset in Open hides them before ActiveGiftPack
 * shows the one that is wanted.
 */
#include "foundation/ui/kit.h"
#include "menus/popups/popup_gift_pack.h"

namespace brawlora {
namespace {

constexpr Vec2 kPicture{420, 350};

}  // namespace

void PopupGiftPack::Build() {
  // The hero picture is empty until ActiveGiftPack sets it, and coins_4 is only a first picture
  // that the pack's own replaces.
  const View normal = Stack({kit::Rays(440), ui::Image().Size(kPicture.x, kPicture.y).Bind(imgAvtChar),
                             kit::Icon("coins_4", 130).Bind(imgCoin).Pin(Anchor::BottomRight, {0, 10}).Hidden()})
                          .Size(kPicture.x, kPicture.y)
                          .Bind(objNormal);
  const View doubleCoin = Column(theme::kGap, {Stack({kit::Glow(260), kit::Icon("x2", 170)}).Size(220),
                                               kit::Text(Key::DoubleCoinPack, theme::kTitle.Golden())})
                              .Bind(objDoubleCoin);
  const View removeAds = Column(theme::kGap, {Stack({kit::Glow(260, theme::kKi), kit::Icon("no_ads", 170)}).Size(220),
                                              kit::Text(Caption{"heroes.adsRemoved"}, theme::kTitle)})
                             .Bind(objRemoveAds);
  // The rays and the closed gift give way to the coins when the routine opens the gift; the glow
  // comes on shortly before and stays. All of it sits under objNoel, so hiding that one object
  // hides the rest.
  const View noel =
      Stack(
          {kit::Rays(440, theme::kKi).Bind(objLight),
           ui::Image(Picture("packs/12")).Size(kPicture.x, kPicture.y).Bind(objEaster).With<kit::Bob>(),
           kit::Glow(420, theme::kSun).Bind(objEffNoel).Hidden(),
           Column(theme::kGap, {kit::Icon("coins_5", 180), kit::Text("", theme::kDisplay.Sized(56)).Bind(txtCoinNoel)})
               .Bind(objCoinNoel)
               .Hidden()})
          .Size(kPicture.x, kPicture.y)
          .Bind(objNoel);
  // The frame below gets no close handler and MountPopup no tap handler, so this button is the way
  // out that the layout offers, and it stays hidden until the contents have been shown.
  const View ok = kit::Button(Tone::Primary, Caption{"common.ok"}, HANDLER(_OnClickOk)).Bind(btnOk).Hidden();
  // The line under the picture says plainly that the purchase is done and its contents are already the player's.
  MountPopup(kit::PopupFrame(
      {.title = Key::TitlePopupGiftPack, .width = 620, .ribbon = theme::kGreen},
      {Stack({normal, doubleCoin, removeAds, noel}).Size(kPicture.x, kPicture.y),
       Row(theme::kGapSmall, {kit::Icon("tick_green", 34),
                              kit::Text(Caption{"shop.packArrived"}, theme::kValue.Sized(20)).MaxWidth(480)}),
       Stack({ok}).Size(theme::kButton.x, theme::kButton.y)}));
}

}  // namespace brawlora
