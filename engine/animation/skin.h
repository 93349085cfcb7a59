// What a skeleton wears: pictures, cloth and limbs attached to its bones, listed from back to front. Bones are given
// by their index in the rig, and all lengths are in the rig's units.
#pragma once

#include <cstdint>
#include <span>
#include <variant>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/draw/picture.h"

namespace engine {

class Painter;

/// A rigid picture whose origin sits on the bone.
struct PictureAttachment {
  int bone = 0;
  Picture picture;
  Vec2 scale{1, 1};
  /// It rocks by this many degrees to either side, as wings and tails do.
  float sway = 0;
  /// Switch bits: it shows while all of `shownBy` are on and all of `hiddenBy` are off.
  std::uint32_t shownBy = 0;
  std::uint32_t hiddenBy = 0;
};

/// A picture that hangs behind the figure from its origin. It ripples, and bends with the wind of the figure's motion
/// and with the angle of `liftBone`. It gathers on the ground, which is y 0 of the rig.
struct ClothAttachment {
  int bone = 0;
  int liftBone = 0;
  Picture picture;
};

/// Tapered capsules between bones. Each coat is laid over all segments before the next, so that joints show no seam.
struct LimbAttachment {
  struct Segment {
    int from = 0;
    int to = 0;
    float fromRadius = 1;
    float toRadius = 1;
    float bulge = 1;
  };
  struct Coat {
    Color color;
    float growth = 0;
    Vec2 offset{};
  };

  std::vector<Segment> segments;
  /// The outermost first.
  std::vector<Coat> coats;
};

using Attachment = std::variant<PictureAttachment, ClothAttachment, LimbAttachment>;

/// Everything about one moment that a skin needs in order to be drawn.
struct SkinFrame {
  std::span<const Affine> bones;
  std::uint32_t switches = 0;
  /// Seconds, for swaying and rippling.
  float clock = 0;
  /// The figure's own velocity, in rig units a second.
  Vec2 velocity{};
  /// Only the shape matters, so limbs get just their first coat.
  bool outlineOnly = false;
};

struct Skin {
  std::vector<Attachment> attachments;

  /// The painter is in the rig's space.
  void Draw(Painter& painter, const SkinFrame& frame) const;
};

}  // namespace engine
