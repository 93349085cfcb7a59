// Where a texture holds anything at all. A texel that is clear (zero in all four channels, colours being premultiplied)
// adds nothing where it is blended, and filtering reaches no further than a texel's neighbours; so a triangle laid over
// clear texels alone leaves every pixel as it was. A large picture with clear stretches (stars on a night, rays of
// light, a ridge against the sky) is therefore laid down as the few rectangles that hold the rest, and the renderer,
// which on a machine without a graphics card fills pixels on the processor, has that much less to fill.
#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct Bitmap;

class Coverage {
 public:
  /// Nothing known: the whole texture is drawn.
  Coverage() = default;
  /// The parts are found in square cells of texels; none are given unless leaving out the rest saves a good share.
  static Coverage Of(const Bitmap& bitmap);

  /// In texture coordinates, from the top left corner: rectangles that do not overlap, outside which every texel and
  /// its neighbours are clear. Empty when the whole texture is to be drawn.
  std::span<const Rect> Parts() const { return parts_; }
  /// The share of the texture's area that the parts leave out.
  float ShareLeftOut() const { return leftOut_; }

 private:
  std::vector<Rect> parts_;
  float leftOut_ = 0;
};

}  // namespace engine
