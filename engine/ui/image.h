// A picture in a widget's rectangle; without a picture, a plain rectangle of its `color`.
#pragma once

#include "engine/draw/drawable.h"
#include "engine/draw/steady_picture.h"
#include "engine/time/tween.h"
#include "engine/ui/widget.h"

namespace engine {

class Image : public Drawable, public WidgetContent {
 public:
  /// `Contain` and `Cover` keep the picture's shape; `Cover` cuts off what is too much.
  enum class Fit { Contain, Cover, Stretch };
  /// The radial kinds start at the top.
  enum class FillKind { FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };

  explicit Image(Picture picture = {}) : picture_(std::move(picture)), plain_(picture_.IsEmpty()) {}

  Fit fit = Fit::Contain;
  /// Above 0: nine-sliced, with corners of this size.
  float border = 0;
  /// The share that is shown, from 0 to 1.
  float fill = 1;
  FillKind fillKind = FillKind::FromLeft;
  bool additive = false;
  /// Below 1 for soft art that need not be sharp.
  float resolution = 1;

  const Picture& GetPicture() const { return picture_; }
  /// An empty picture shows nothing. In place of one on the screen, it shows from the first frame that has it at hand,
  /// and until then the one before stays, so that nothing blinks.
  void SetPicture(Picture picture);
  /// Replaces the last such tween.
  Tween FillTo(float target, float seconds);
  /// Whether its widget takes touches, for a button on the same object too.
  void SetRaycastTarget(bool takesTouches);

  void Draw(Painter& painter) const override;
  Vec2 NaturalSize(float widthLimit) const override;
  bool CanShrink() const override { return false; }

 private:
  Rect Target(const Rect& box, const Picture& picture) const;
  void DrawAs(Painter& painter, const Picture& picture) const;
  void DrawSector(Painter& painter, const Rect& target, const Picture& picture) const;

  Picture picture_;
  mutable SteadyPicture shown_;
  bool plain_;
  Tween filling_;
};

}  // namespace engine
