/*
 * Builds the two mirrored halves of the face-off around a central VS, and the source of the intro
 * sound. Side makes either half and binds its parts to the form's members, through which the form
 * later fills them and slides them in.
 */
#include "engine/services/audio.h"
#include "engine/ui/image.h"
#include "foundation/fighters/fighter_figure.h"
#include "foundation/ui/kit.h"
#include "modes/select/form_vs.h"

namespace brawlora {
namespace {

constexpr float kFigure = 470;
constexpr Vec2 kHalf{900, 1500};

/// One side of the face-off: a slanted band of its colour, the fighter and its name.
View Side(Color color, Ref<FighterFigure>& figure, Ref<Label>& name, Ref<GameObject>& side, bool isHero) {
  // The hero's x offsets are negative, the opponent's positive. A band's centre lies 900 * 0.5 +
  // 10 = 460 out, so its inner edge is 10 from the middle before it leans.
  const float sign = isHero ? -1.0f : 1.0f;
  const View band = ui::Image().Tint(color.WithAlpha(0.55f)).Size(kHalf.x, kHalf.y).Rotation(theme::kLean);
  const View view = Stack({
                              band.Offset({sign * (kHalf.x * 0.5f + 10), 0}),
                              kit::Glow(kFigure * 1.4f, color).Offset({sign * 300, 30}),
                              FighterPreview(kFigure).Bind(figure).Offset({sign * 300, 40}),
                              kit::Text("", theme::kTitle.Sized(44)).Bind(name).Width(520).Offset({sign * 300, -250}),
                          })
                        .Fill()
                        .Bind(side);
  // Has to follow the Bind above, which sets figure. The opponent is mirrored, the hero is not.
  figure->flipX = !isHero;
  return view;
}

}  // namespace

void FormVS::Build() {
  audioSource = Owner().AddChild("intro").Add<AudioSource>("effects/versus");
  MountPage(Stack({
                      kit::Backdrop(),
                      Side(theme::kBlue, lstHero, txtHero, sideHero, true),
                      Side(theme::kRed, lstBot, txtBot, sideBot, false),
                      kit::Rays(700, theme::kGold),
                      kit::Text("VS", theme::kDisplay.Sized(150))
                          .Bind(objVersus)
                          .With<kit::PopIn>(0.25f)
                          .With<kit::Pulse>(0.06f, 0.8f),
                  })
                .Fill());
}

}  // namespace brawlora
