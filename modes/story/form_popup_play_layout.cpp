/*
 * Builds the popup's widgets, the opponent on the left and the missions with the Next button on
 * the right, and binds them to the members that _Init fills. The texts start blank because their
 * content depends on the level and is written at each opening.
 */
#include "foundation/fighters/fighter_figure.h"
#include "foundation/ui/kit.h"
#include "modes/results/result_layout.h"
#include "modes/story/form_popup_play.h"

namespace brawlora {
namespace {

constexpr float kPreview = 250;
constexpr float kSideWidth = 290;

}  // namespace

void FormPopupPlay::Build() {
  Ref<GameObject> missions;
  const View opponent = Column(theme::kGapSmall,
                               {
                                   Stack({kit::Glow(kPreview * 1.3f, theme::kRed.WithAlpha(0.6f)),
                                          FighterPreview(kPreview).Bind(arrAnimHeroes).With<kit::Bob>()})
                                       .Size(kPreview),
                                   kit::Text("", theme::kHeading).Bind(txtNameEnemy).Width(kSideWidth),
                                   kit::Text("", theme::kNote).Bind(txtDesEnemy).Width(kSideWidth),
                               })
                            .Width(kSideWidth);
  // Must follow the column above, since arrAnimHeroes is bound while that is being built.
  arrAnimHeroes->flipX = true;

  const View right =
      Column(theme::kGap,
             {
                 kit::Text(Caption{"story.missions"}, theme::kOverline),
                 results::MissionList(missions, arrStarsOn, arrTxtMission),
                 kit::Button(Tone::Primary, "next", Key::Next, HANDLER(_OnClickNext)).With<kit::Pulse>(0.03f, 1.4f),
             });

  // The title is a mere space here; _Init writes the level number through txtLevel. Close is given
  // both to the frame and to MountPopup.
  MountPopup(kit::PopupFrame({.title = " ", .onClose = HANDLER(Close), .width = 940},
                             {Row(theme::kGapLarge, {opponent, right}).AlignItems(Align::Center)})
                 .Bind(txtLevel),
             HANDLER(Close));
}

}  // namespace brawlora
