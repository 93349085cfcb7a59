// The lucky wheel's pieces, drawn in code so that they keep their shape at any slice count and any size: a slice of
// the disc, its border, the rim with its lights, a peg, the pointer and the hub.
#pragma once

#include "engine/core/math.h"
#include "engine/draw/drawable.h"
#include "foundation/prelude.h"

namespace brawlora::wheel_art {

/// A slice from its object's up, clockwise by `fill` of a whole turn. `_OnBackgroundSetFillAmount` sets `fill`.
class Slice : public Drawable {
 public:
  Slice(float radius, Color base) : radius_(radius), base_(base) {}
  float fill = 0.1f;
  /// The slice that the wheel stopped on flashes until the next spin, so that the eye finds the prize at once.
  bool won = false;
  void Draw(Painter& painter) const override;

 private:
  float radius_;
  Color base_;
};

/// A gold line from the hub to the rim along its object's up.
class Separator : public Drawable {
 public:
  explicit Separator(float radius) : radius_(radius) {}
  void Draw(Painter& painter) const override;

 private:
  float radius_;
};

/// The dark ring round the disc, with lights that chase each other while `lively` says so, and blink all together
/// while `cheering` does.
class Rim : public Drawable {
 public:
  Rim(float radius, int lights) : radius_(radius), lights_(lights) {}
  bool lively = false;
  bool cheering = false;
  void Draw(Painter& painter) const override;

 private:
  float radius_;
  int lights_;
};

class Peg : public Drawable {
 public:
  explicit Peg(float radius) : radius_(radius) {}
  void Draw(Painter& painter) const override;

 private:
  float radius_;
};

/// Points down from its object's origin, which is where it is hinged.
class Pointer : public Drawable {
 public:
  Pointer(float length, float halfWidth) : length_(length), halfWidth_(halfWidth) {}
  void Draw(Painter& painter) const override;

 private:
  float length_;
  float halfWidth_;
};

class Hub : public Drawable {
 public:
  explicit Hub(float radius) : radius_(radius) {}
  void Draw(Painter& painter) const override;

 private:
  float radius_;
};

}  // namespace brawlora::wheel_art
