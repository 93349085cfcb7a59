#include "foundation/ui/kit.h"
#include "menus/system/form_loading.h"

namespace brawlora {
namespace {

constexpr Vec2 kLogoSize{720, 200};
constexpr Vec2 kBarSize{620, 26};
/// The bar's distance from the bottom of the screen.
constexpr float kBarLift = 70;

}  // namespace

void FormLoading::Build() {
  // It covers everything at once, with no entrance, and is never closed: the scene that holds it is replaced.
  isDelayClose = false;
  Mount(
      Stack({
                kit::Backdrop("backgrounds/menu"),
                ui::Image().Tint(theme::kInk.WithAlpha(0.45f)).Fill(),
                kit::Glow(900, theme::kDusk.WithAlpha(0.5f)),
                ui::Image(Picture("logo")).Size(kLogoSize.x, kLogoSize.y).Pin(Anchor::Center, {0, 70}).With<kit::Bob>(),
                Column(theme::kGapSmall,
                       {
                           kit::Text(Key::Loading, theme::kHeading),
                           kit::Bar(theme::kKi, kBarSize, 0).Bind(imgLoadingBar),
                       })
                    .Pin(Anchor::Bottom, {0, kBarLift}),
            })
          .Fill()
          .BlockTouches());
}

}  // namespace brawlora
