#include "foundation/ui/kit.h"
#include "menus/system/form_text_notify.h"

namespace brawlora {
namespace {

constexpr float kWordSize = 118;

/// A word over a dark band and two light streaks that cross the screen behind it.
View Word(const kit::Words& words, const theme::Type& type, Color streak) {
  return Stack({
                   // A dark band keeps the word legible over the brightest arena.
                   ui::Image().Tint(theme::kInk.WithAlpha(0.55f)).Size(2600, 150),
                   ui::Image(Picture("hud/streak")).Size(1100, 120).Tint(streak.WithAlpha(0.55f)),
                   ui::Image(Picture("hud/streak")).Size(900, 60).Tint(kWhite.WithAlpha(0.5f)).Offset({60, -54}),
                   kit::Glow(720, streak.WithAlpha(0.5f)),
                   kit::Text(words, type),
               })
      .Hidden();
}

}  // namespace

void FormTextNotify::Build() {
  // Banners take no touches: the fight goes on under them.
  isDelayClose = false;
  const theme::Type slam = theme::kDisplay.Sized(kWordSize);
  Mount(Stack({
                  Word(Key::Fight, slam.Golden(), theme::kEmber).Bind(tweenImgFight),
                  Word(Caption{"results.victory"}, slam.Golden(), theme::kGold).Bind(tweenImgWin),
                  Word(Caption{"results.defeat"}, slam.Colored(kWhite, theme::Lighter(theme::kRed, 0.2f)), theme::kRed)
                      .Bind(tweenImgLose),
                  kit::Text("", slam.Sized(96).Colored(kWhite, theme::kKi)).Bind(tweenTxtStage).Hidden(),
              })
            .Fill());
}

}  // namespace brawlora
