// The painted surface of a kit widget, made to fit whatever size the layout gives it.
#pragma once

#include "engine/draw/drawable.h"
#include "engine/draw/picture.h"
#include "engine/draw/steady_picture.h"
#include "foundation/ui/theme.h"

namespace brawlora::kit {

class Face : public Drawable {
 public:
  /// A picture to be centred on a widget of that size. It may reach beyond it, with its outline and shadow.
  using Paint = Picture (*)(Vec2 size, Color accent);
  /// `Sliced` paints one small picture and stretches its middle: for large surfaces.
  enum class Scaling { Exact, Sliced };

  explicit Face(Paint paint, Color accent = kWhite, Scaling scaling = Scaling::Exact)
      : paint_(paint), accent_(accent), scaling_(scaling) {}

  Color Accent() const { return accent_; }
  void SetAccent(Color accent);
  void Draw(Painter& painter) const override;

 private:
  Paint paint_;
  Color accent_;
  Scaling scaling_;
  mutable Picture picture_;
  mutable Vec2 paintedSize_{};
  /// A surface that changes size shows the old one until the new one is at hand.
  mutable SteadyPicture shown_;
  mutable bool shownSliced_ = false;
};

}  // namespace brawlora::kit
