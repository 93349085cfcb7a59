/*
 * Draws a picture or a plain rectangle in the widget's placed rectangle, cut to the share given by
 * `fill`. `Draw` leaves early when there is nothing to show, and otherwise passes `DrawAs` the
 * picture that `shown_` returns. `DrawAs` works out the target, then draws a fan, a rectangle, a
 * nine-slice or the whole picture.
 */
#include "engine/ui/image.h"

#include "engine/draw/painter.h"
#include "engine/ui/control.h"

namespace engine {
namespace {

Rect FilledPart(Rect rect, Image::FillKind kind, float share) {
  // Cut from the side opposite to where the filling starts: 200 wide with a share of 0.25,
  // `FromLeft` loses 150 on the right.
  const Vec2 cut = rect.Size() * (1 - share);
  if (kind == Image::FillKind::FromLeft) rect.max.x -= cut.x;
  if (kind == Image::FillKind::FromRight) rect.min.x += cut.x;
  if (kind == Image::FillKind::FromBottom) rect.max.y -= cut.y;
  if (kind == Image::FillKind::FromTop) rect.min.y += cut.y;
  return rect;
}

}  // namespace

void Image::SetPicture(Picture picture) {
  // Cleared before the early return, so that a plain image given the picture it already holds
  // still shows it.
  plain_ = false;
  if (picture == picture_) return;
  picture_ = std::move(picture);
  Widget& widget = Widget::Of(Owner());
  // With both sizes fixed the picture cannot change the layout, so no new layout is asked for.
  if (!widget.Rules().size[kHorizontal] || !widget.Rules().size[kVertical]) widget.Invalidate();
}

Tween Image::FillTo(float target, float seconds) {
  // Otherwise the old and the new tween would both write `fill` at each tick.
  filling_.Kill();
  filling_ = Tween::Custom(Owner(), seconds, [this, target] {
    return [this, target, from = fill](float progress) { fill = Mix(from, target, progress); };
  });
  return filling_;
}

void Image::SetRaycastTarget(bool takesTouches) {
  if (auto* control = Owner().Get<Control>()) control->SetRaycastTarget(takesTouches);
  Widget::Of(Owner()).takesTouches = takesTouches;
}

Vec2 Image::NaturalSize(float) const {
  const LayoutRules& rules = Widget::Of(Owner()).Rules();
  if (picture_.IsEmpty() || picture_.IsMissing() || border > 0 || fit != Fit::Contain) return {};
  const Vec2 size = picture_.Size();
  // A picture of 200 by 100 with its width fixed at 50 is scaled by 0.25, to 50 by 25. When both
  // sizes are fixed the width decides.
  if (rules.size[kHorizontal]) return size * (*rules.size[kHorizontal] / size.x);
  if (rules.size[kVertical]) return size * (*rules.size[kVertical] / size.y);
  return size;
}

Rect Image::Target(const Rect& box, const Picture& picture) const {
  if (plain_ || border > 0 || fit == Fit::Stretch) return box;
  // For a square picture of 100 in a box of 200 by 100 the ratios are 2 and 1: `Contain` draws it
  // 100 by 100, `Cover` 200 by 200, of which `DrawAs` clips what lies outside the box.
  const Vec2 ratio = box.Size() / picture.Size();
  return Rect::Around({},
                      picture.Size() * (fit == Fit::Contain ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y)));
}

void Image::Draw(Painter& painter) const {
  if (fill <= 0 || (!plain_ && (picture_.IsEmpty() || picture_.IsMissing()))) return;
  DrawAs(painter, shown_.Shown(painter, picture_,
                               [this](Painter& rehearsal, const Picture& picture) { DrawAs(rehearsal, picture); }));
}

void Image::DrawAs(Painter& painter, const Picture& picture) const {
  const Painter::Scope scope(painter);
  const Rect box = Widget::Of(Owner()).PlacedRect();
  const Rect target = Target(box, picture);
  if (additive) painter.SetBlend(Blend::Additive);
  if (fit == Fit::Cover) painter.Clip(box);
  if (fill < 1) {
    if (fillKind == FillKind::Clockwise || fillKind == FillKind::CounterClockwise) {
      return DrawSector(painter, target, picture);
    }
    // Clipped rather than shrunk, so the picture keeps its scale while the share changes.
    painter.Clip(FilledPart(target, fillKind, fill));
  }
  if (plain_) {
    painter.FillRect(target, kWhite);
  } else if (border > 0) {
    painter.DrawNineSlice(picture, target, border);
  } else {
    painter.DrawPicture(picture, target, kWhite, resolution);
  }
}

// A fan from the centre to the rectangle's edge, with a point at every corner that it passes.
void Image::DrawSector(Painter& painter, const Rect& target, const Picture& picture) const {
  constexpr float kEighth = 45;
  const float turn = fillKind == FillKind::Clockwise ? -1.0f : 1.0f;
  std::vector<Vertex> vertices{{.position = target.Center(), .uv = Vec2(0.5f)}};
  std::vector<int> indices;
  // Goes one step past the fill and holds the last point to it: a fill of 0.3 is 108 degrees, with
  // points at 0, 45, 90 and 108.
  for (int eighths = 0; float(eighths) * kEighth < fill * 360 + kEighth; ++eighths) {
    const float swept = float(eighths) * kEighth;
    const Vec2 direction = Direction(90 + turn * std::min(swept, fill * 360));
    // Dividing by the larger component pushes the point out to the edge of the unit square, so 45
    // degrees meets a corner whatever the target's proportions.
    const Vec2 uv = 0.5f + direction * (0.5f / std::max(std::abs(direction.x), std::abs(direction.y)));
    vertices.push_back({.position = target.min + uv * target.Size(), .uv = uv});
    const int last = static_cast<int>(vertices.size()) - 1;
    // A triangle needs two edge points, so the first one adds none.
    if (last > 1) indices.insert(indices.end(), {0, last - 1, last});
  }
  if (plain_) {
    painter.FillMesh(vertices, indices);
  } else {
    painter.DrawMesh(picture, target.Size(), vertices, indices);
  }
}

}  // namespace engine
