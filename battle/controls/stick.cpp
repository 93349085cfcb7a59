#include "battle/controls/stick.h"

#include "battle/controls/see_through.h"
#include "engine/draw/sprite.h"
#include "engine/ui/joystick.h"
#include "foundation/ui/theme.h"

namespace brawlora {
namespace {

constexpr float kRimRadius = 92;
constexpr float kKnobTravel = 56;
/// A thumb need not land on the picture.
constexpr float kTouchArea = 284;

/// Lights the rim on the side to which the stick is pushed.
void PaintHeading(Painter& painter, Vec2 axes) {
  constexpr float kHalfArc = 33;
  const float push = Length(axes);
  if (push == 0) return;
  const float from = AngleOf(axes) - kHalfArc, to = AngleOf(axes) + kHalfArc;
  painter.StrokeArc({}, kRimRadius, 12, theme::kKi.WithAlpha(0.3f * push), from - 3, to + 3);
  painter.StrokeArc({}, kRimRadius, 5, theme::Lighter(theme::kKi).WithAlpha(push), from, to);
}

}  // namespace

View Stick() {
  const View area = Stack().Size(kTouchArea).Pin(Anchor::BottomLeft, {8, 0}).With<SeeThrough>(kKnobTravel);
  Joystick& stick = area.Object().Add<Joystick>(kKnobTravel);
  return area.Children({
      ui::Image(Picture("hud/stick_base")).Size(192),
      View().With<Shape>([&stick](Painter& painter) { PaintHeading(painter, stick.Axes()); }),
      ui::Image(Picture("hud/stick_knob")).Size(96).Bind(stick.knob),
  });
}

}  // namespace brawlora
