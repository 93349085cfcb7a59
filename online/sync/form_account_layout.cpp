/*
 * Lays out the account popup: a cloud icon above one area in which the choice, the done note and
 * the loading cover lie on top of each other. All three are built together and bound to the fields
 * that Show switches, so changing state only turns objects on and off and builds nothing.
 */
#include "foundation/ui/kit.h"
#include "foundation/ui/kit/paints.h"
#include "online/sync/form_account.h"

namespace brawlora {
namespace {

// Shared by the three states, so that the popup keeps its size between them and the cover hides
// the whole choice.
constexpr Vec2 kBody{520, 250};
// Two of these take 480 of the body's 520, which leaves 40 for the gap between them.
constexpr Vec2 kChoiceButton{240, 66};

}  // namespace

void FormAccount::Build() {
  const View choice = Column(theme::kGap,
                             {
                                 kit::Text(Caption{"account.question"}, theme::kBody).Width(kBody.x),
                                 Row(theme::kGap,
                                     {
                                         kit::Button(Tone::Secondary, "cloud_sync", Caption{"account.server"},
                                                     HANDLER(_OnClickChooseServer), kChoiceButton),
                                         kit::Button(Tone::Primary, "hero", Caption{"account.device"},
                                                     HANDLER(_OnClickChooseLocal), kChoiceButton),
                                     }),
                             })
                          .Size(kBody.x, kBody.y);
  // Has no button of its own; the player leaves through the frame's close handler.
  const View done = Column(theme::kGap,
                           {
                               kit::Icon("tick_green", 80),
                               kit::Text(Caption{"account.done"}, theme::kValue),
                           })
                        .Size(kBody.x, kBody.y);
  // Over the choice while a request runs, so that nothing can be tapped twice.
  const View loading = Column(theme::kGap,
                              {
                                  kit::Spinner(72),
                                  kit::Text(Caption{"account.syncing"}, theme::kValue),
                              })
                           .Size(kBody.x, kBody.y)
                           .With<kit::Face>(kit::paints::Well, theme::kNight)
                           .BlockTouches();

  MountPopup(kit::PopupFrame(
      {.title = Caption{"account.title"}, .onClose = HANDLER(Close), .width = 640},
      {
          Stack({kit::Rays(220, theme::kBlue), kit::Icon("cloud_sync", 96).With<kit::Bob>()}).Size(120),
          Stack({choice.Bind(objPopupNotify), done.Bind(objDone_), loading.Bind(objLoading)}).Size(kBody.x, kBody.y),
      }));
}

}  // namespace brawlora
