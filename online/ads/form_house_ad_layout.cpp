/*
 * Builds the house card's widget tree: the picture on the left, the words, prizes and countdown on
 * the right, and a corner button over the frame. Texts and pictures start empty and are filled by
 * Show and the countdown through the references that Bind sets here.
 */
#include "foundation/ui/kit.h"
#include "foundation/ui/kit/paints.h"
#include "online/ads/form_house_ad.h"

namespace brawlora {
namespace {

// The picture's room and the text column take 300 + 520 = 820 of this, which leaves 100 for the
// gap between them and the frame's own margins.
constexpr float kWidth = 920;
constexpr Vec2 kArt{250, 316};
constexpr float kArtRoom = 300;
constexpr float kTextWidth = 520;
constexpr Vec2 kBar{500, 26};
// Shared by the waiting pill, the cross and the stack that holds them, so that swapping one for
// the other moves nothing.
constexpr float kCornerButton = 56;
constexpr Vec2 kLogo{216, 60};
// Two tiles take 152 of the text column's 520; the note beside them grows into what is left after
// the gaps.
constexpr float kPrizeTile = 76;
constexpr float kHintHeight = 24;

}  // namespace

// Each reference that the card's other methods use without a null check must be bound here.
void FormHouseAd::Build() {
  // The card leaves on real time; the base's fade would wait on a clock that an interstitial has stopped.
  isDelayClose = false;
  // The room is 50 wider and 40 taller than the picture, 300 by 356, which leaves space for the
  // card's padding and its bobbing. The rays and the glow are larger than the room and reach past
  // it.
  const View art = Stack({
                             kit::Rays(560),
                             kit::Glow(460).Bind(imgGlow),
                             kit::Card(theme::kViolet, {ui::Image().Size(kArt.x, kArt.y).Bind(imgArt)})
                                 .Padding(8)
                                 .Bind(faceArt)
                                 .With<kit::Bob>(Vec2{0, 5}, 2.6f),
                         })
                       .Size(kArtRoom, kArt.y + 40);

  // The spacer takes the spare height, so the status, bar and hint stay at the bottom however long
  // the promotion's text is.
  const View words = Column(theme::kGap,
                            {
                                ui::Image(Picture("logo")).Size(kLogo.x, kLogo.y),
                                kit::Text("", theme::kTitle.Left()).Bind(txtTitle).FillWidth(),
                                kit::Text("", theme::kBody.Left()).Bind(txtLine).FillWidth(),
                                Row(theme::kGap,
                                    {
                                        kit::Tile("", "", theme::kBlue, kPrizeTile).Bind(tilePrizes[0]),
                                        kit::Tile("", "", theme::kBlue, kPrizeTile).Bind(tilePrizes[1]),
                                        kit::Text(Caption{"ads.where"}, theme::kNote.Left()).Grow(),
                                    })
                                    .FillWidth(),
                                Spacer(),
                                kit::Text("", theme::kValue.Left()).Bind(txtStatus).FillWidth(),
                                kit::Bar(theme::kViolet, kBar, 0).Bind(barTime),
                                // Kept in place when empty, so that both kinds of card have one size.
                                kit::Text("", theme::kNote.Left()).Bind(txtHint).FillWidth().Height(kHintHeight),
                            })
                         .AlignItems(Align::Start)
                         .Width(kTextWidth)
                         .FillHeight();

  // Shares its corner with the cross; Show and the countdown keep just one of the two active.
  const View wait = Stack({kit::Text("", theme::kValue).Bind(txtWait)})
                        .Size(kCornerButton)
                        .With<kit::Face>(kit::paints::Pill, theme::kGrey)
                        .Bind(objWait);
  // The name "close" is part of the path by which scripts find the cross, so it must not change
  // alone.
  const View close = kit::CloseButton({"close", [this] { _OnClickClose(); }}, kCornerButton).Bind(objClose);

  MountPopup(kit::PopupFrame({.title = Caption{"ads.ribbon"}, .width = kWidth, .ribbon = theme::kViolet},
                             {Row(theme::kGapLarge, {art, words}).AlignItems(Align::Stretch)})
                 .Children({Stack({wait, close}).Size(kCornerButton).Pin(Anchor::TopRight, {-16, -16})}));
}

}  // namespace brawlora
