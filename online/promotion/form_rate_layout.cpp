/*
 * Builds the rating popup's stars, texts and thanks, and binds the views that FormRate switches on
 * and off.
 */
#include "foundation/ui/kit.h"
#include "online/promotion/form_rate.h"

namespace brawlora {
namespace {

constexpr float kStar = 76;

}  // namespace

void FormRate::Build() {
  Views stars;
  for (int i = 0; i < kStars; ++i) {
    // The lit star lies over the empty one, so hiding the lit face uncovers the empty face. The
    // handler gets the index 0 to 4, the same one that `objStars` uses.
    stars.push_back(Stack({kit::Icon("star_empty", kStar), kit::Icon("star", kStar).Bind(objStars[std::size_t(i)])})
                        .Size(kStar + 8)
                        .OnClick(HANDLER(_OnClickStar, i)));
  }
  // "No, thanks" and the thanks share one stack of fixed size, so swapping them in `Thank` moves
  // nothing else.
  MountPopup(kit::PopupFrame(
      {.title = Key::TitleRate1, .width = 600},
      {
          Stack({kit::Rays(240), kit::Icon("like", 104).With<kit::Bob>()}).Size(140),
          kit::Text(Key::TitleRate2, theme::kBody).Width(500),
          Row(theme::kGapSmall, stars),
          Stack({
                    kit::LinkButton(Key::NoThank, HANDLER(_OnClickNoThanks)).Bind(objNoThanks),
                    kit::Text(Key::ThankForRating, theme::kHeading.Golden()).Bind(objThankRate).Hidden(),
                })
              .Size(500, 56),
      }));
}

}  // namespace brawlora
