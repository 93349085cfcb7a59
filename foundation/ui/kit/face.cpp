/*
 * Paints a widget's surface through the function it was given and keeps the picture until the
 * accent or the painted size changes. Draw then passes it through `shown_`, which may supply an
 * earlier picture while the new one is being made ready.
 */
#include "foundation/ui/kit/face.h"

#include <glm/common.hpp>

#include "engine/draw/painter.h"
#include "engine/ui/widget.h"
#include "foundation/ui/kit/paints.h"

namespace brawlora::kit {

void Face::SetAccent(Color accent) {
  if (std::exchange(accent_, accent) != accent) picture_ = {};
}

void Face::Draw(Painter& painter) const {
  const Rect rect = Widget::Of(Owner()).PlacedRect();
  if (rect.IsEmpty() || !painter.IsVisible(rect.Grown(paints::kBleed))) return;
  // Two corners need 2 kSliceCorner on each axis, so a widget with a side under 2.5 is painted at
  // its exact size instead. Sliced faces have one fixed paint size, so resizing them causes no
  // repaint.
  const bool sliced =
      scaling_ == Scaling::Sliced && std::min(rect.Size().x, rect.Size().y) >= 2.5f * paints::kSliceCorner;
  const Vec2 size = sliced ? paints::kSliceSize : glm::round(rect.Size());
  if (picture_.IsEmpty() || size != paintedSize_) {
    picture_ = paint_(size, accent_);
    paintedSize_ = size;
  }
  // A surface of the other kind would be drawn wrong in its place.
  if (std::exchange(shownSliced_, sliced) != sliced) shown_.Forget();
  const auto draw = [&](Painter& on, const Picture& picture) {
    if (sliced) {
      on.DrawNineSlice(picture, rect.Grown(paints::kBleed), paints::kBleed + paints::kSliceCorner);
    } else {
      on.DrawPicture(picture, Rect::Around({}, picture.Size()));
    }
  };
  draw(painter, shown_.Shown(painter, picture_, draw));
}

}  // namespace brawlora::kit
