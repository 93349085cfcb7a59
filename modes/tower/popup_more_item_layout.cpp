/*
 * Lays out the bonus item's popup: a title, a card with the item, and the buttons to get it and to
 * fight. Build leaves picture and texts empty for _Init, which fills them on each showing.
 */
#include "foundation/ui/kit.h"
#include "modes/tower/popup_more_item.h"

namespace brawlora {
namespace {

// The surroundings scale with the icon: 150 gives rays of 225 in a box of 180, and the highlight
// is a child of that box.
constexpr float kIcon = 150;

}  // namespace

// The two titles share one stack, so exactly one of them should be active at a time; the ready
// title and the highlight start hidden, as before the reward. The fight button has no ref because
// it stays available whether or not the item is taken.
void PopupMoreItem::Build() {
  MountPopup(
      kit::PopupFrame({.title = Caption{"tower.bonus"}, .width = 620, .ribbon = theme::kViolet},
                      {
                          Stack({kit::Text(Key::Doyouwantmore, theme::kHeading.Sized(24)).Bind(objTxtTitleDefault),
                                 kit::Text(Caption{"tower.itemOn"}, theme::kHeading.Sized(24).Colored(theme::kHealth))
                                     .Bind(objTxtReady)
                                     .Hidden()}),
                          kit::Card(theme::kPanel,
                                    {Stack({kit::Rays(kIcon * 1.5f, theme::kKi), kit::Icon("", kIcon).Bind(imgItem)})
                                         .Size(kIcon + 30)
                                         .Children({kit::Highlight(theme::kHealth).Bind(objSelected).Hidden()}),
                                     kit::Text("", theme::kHeading.Sized(24)).Bind(txtTitleItem).Width(460),
                                     kit::Text("", theme::kBody.Sized(18)).Bind(txtDesItem).Width(460)},
                                    theme::kGap)
                              .Padding({24, 16}),
                          Row(theme::kGap,
                              {
                                  kit::Button(Tone::Video, "video", Key::Get, HANDLER(_OnClickWatchAds))
                                      .Bind(objBtnAds)
                                      .With<kit::Pulse>(),
                                  kit::Button(Tone::Primary, "swords", Key::Fight, HANDLER(_OnClickFight)),
                              }),
                      }));
}

}  // namespace brawlora
