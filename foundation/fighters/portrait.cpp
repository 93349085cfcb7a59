/*
 * Draws a fighter's bust as a stack of flat pictures, without a skeleton. `SetLook` only notes the
 * look and drops the old layers; the next visible `Draw` makes new ones, which later draws reuse.
 * Each draw fits the frame to the widget, clips to it and paints the layers from back to front.
 */
#include "foundation/fighters/portrait.h"

#include "engine/draw/painter.h"

namespace brawlora {

namespace {

/// What is shown, in the pieces' units about the chest.
constexpr Rect kFrame{{-42, -14}, {42, 70}};
constexpr float kHeadroom = 30;

struct Placement {
  PieceSlot slot;
  Vec2 position{};
  bool mirrored = false;
};
/// From back to front.
constexpr std::array<Placement, 6> kPlacements = {{{PieceSlot::Crest, {1, 25}},
                                                   {PieceSlot::Bust},
                                                   {PieceSlot::Shoulder, {-23, -5}},
                                                   {PieceSlot::Shoulder, {24, -5}, true},
                                                   {PieceSlot::Head, {1, 25}},
                                                   {PieceSlot::Collar}}};

}  // namespace

void Portrait::SetLook(const FighterLook& look) {
  look_ = look;
  layers_.clear();
}

void Portrait::Draw(Painter& painter) const {
  // Leaves before a picture is asked for, which is what keeps unseen portraits cheap.
  if (!look_ || !painter.IsVisible(Rect::Around({}, Vec2(size_)))) return;
  if (layers_.empty()) {
    const Palette palette = look_->palette.ForPieces();
    for (const auto& [slot, position, mirrored] : kPlacements) {
      if (!look_->Has(slot)) continue;
      layers_.push_back({Picture(look_->PiecePath(slot), palette), Affine::Of(position, 0, {mirrored ? -1 : 1, 1})});
    }
  }

  // The frame is 84 units wide, so a side of 168 gives a unit of 2, and the frame's centre at (0,
  // 28) is moved by -56 to the object's origin.
  const float unit = size_ / kFrame.Size().x;
  painter.Transform(Affine::Of(-kFrame.Center() * unit, 0, {flipX ? -unit : unit, unit}));
  // Measured in the pieces' units, as the transform is already set. `openTop` raises the upper
  // edge from 70 to 100.
  painter.Clip({kFrame.min, kFrame.max + Vec2(0, openTop ? kHeadroom : 0)});
  if (silhouette) painter.Silhouette(*silhouette);
  for (const Layer& layer : layers_) {
    const Painter::Scope scope(painter);
    painter.Transform(layer.place);
    painter.DrawPicture(layer.picture, layer.picture.Bounds());
  }
}

View FighterPortrait(float size) { return View("Portrait").Size(size).With<Portrait>(size); }

View FighterPortrait(float size, const FighterLook& look) {
  const View view = FighterPortrait(size);
  view.Object().Get<Portrait>()->SetLook(look);
  return view;
}

}  // namespace brawlora
