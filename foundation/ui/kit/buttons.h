// The kit's buttons. Each binds as `Button`, and those with a tone as `ButtonFace`; `Label` and `Image` give the first
// text and icon on it. Pass the size rather than calling `Size`, so that the text and the icon are scaled with it.
#pragma once

#include "engine/ui/button.h"
#include "foundation/ui/kit/face.h"
#include "foundation/ui/kit/words.h"

namespace brawlora::kit {

/// Sinks while its button is held, and turns grey while that is not interactable.
class ButtonFace : public Drawable {
 public:
  ButtonFace(Tone buttonTone, float leanDegrees) : tone(buttonTone), lean_(leanDegrees) {}

  Tone tone;
  void Draw(Painter& painter) const override;

 private:
  struct Look {
    Vec2 size{};
    Tone tone{};
    bool down = false;
    bool operator==(const Look&) const = default;
  };

  float lean_;
  mutable Look painted_;
  mutable Picture picture_;
};

View Button(Tone tone, const Words& label, Handler handler, Vec2 size = theme::kButton);
/// With an icon before the label: a price, or "video" and "Free".
View Button(Tone tone, const Art& icon, const Words& label, Handler handler, Vec2 size = theme::kButton);
/// A label, and beside it a price in a dark well. `Label` binds the price.
View PriceButton(Tone tone, const Words& label, const Art& currency, const Words& price, Handler handler,
                 Vec2 size = theme::kLargeButton);
/// With a row of your own content.
View CustomButton(Tone tone, const Views& content, Handler handler, Vec2 size = theme::kButton);
View IconButton(Tone tone, const Art& icon, Handler handler, float size = 60);
/// An upright dark square with a large icon and a caption below it, as along the side of the main menu. The caption
/// is `kShortcutCaptionWidth` times as wide as the square, so it reaches out on both sides.
inline constexpr float kShortcutCaptionWidth = 1.8f;
View ShortcutButton(const Art& icon, const Words& caption, Handler handler, float size = 80);
/// Plain muted text, for the choice that should not catch the eye.
View LinkButton(const Words& label, Handler handler);
/// Round and red. Esc presses it, and the back button too.
View CloseButton(Handler handler, float size = 52);
View BackButton(Handler handler);

/// A glossy disc with a sign on it, for skills and fight buttons; add `OnClick` to make it one. Binds as `Face` (for
/// its colour) and `Image`.
View Medallion(const Art& icon, Color color, float size);

}  // namespace brawlora::kit
