/*
 * Draws triangles into a bitmap on the processor, in the order given, each blended over what is
 * there. `BeginFrame` has to come first, since it sizes and clears that bitmap. `TriangleFill`
 * works out how colour and texture position change across a triangle, then visits the pixels whose
 * centres lie inside it and the clip, to sample, tint and blend. Pixels hold premultiplied alpha,
 * and blending handles all four channels at once in a 64-bit number.
 */
#include "engine/draw/render/software_device.h"

#include <algorithm>
#include <array>
#include <utility>

namespace engine {
namespace {

class SoftwareTexture final : public Texture {
 public:
  explicit SoftwareTexture(Bitmap pixels) : bitmap(std::move(pixels)) {}

  Bitmap bitmap;

 private:
  void Write(int left, int top, const Bitmap& patch) override {
    for (int y = 0; y < patch.height; ++y) std::copy_n(patch.Row(y), patch.width, bitmap.Row(top + y) + left);
  }
};

/// A pixel with each channel in 16 bits of its own, so that one multiplication scales all four.
using Wide = std::uint64_t;
constexpr Wide kLowBytes = 0x00FF00FF00FF00FF;
constexpr Wide kOnes = 0x0001000100010001;
constexpr Wide kHalves = kOnes * 128;

// The lanes come out in the order 0, 2, 1, 3: 0x44332211 becomes 0x0044002200330011. `Narrow`
// undoes this and needs the upper byte of each lane clear.
constexpr Wide Widen(Pixel pixel) { return (pixel | Wide{pixel} << 24) & kLowBytes; }
constexpr Pixel Narrow(Wide wide) { return static_cast<Pixel>(wide | wide >> 24); }
/// `share` is out of 256.
constexpr Wide Between(Wide from, Wide to, unsigned share) {
  // A lane reaches at most 255 * 256 + 128 = 65408, so nothing carries into its neighbour. From 0
  // to 255 at share 128 gives 32768 >> 8 = 128.
  return (from * (256 - share) + to * share + kHalves) >> 8 & kLowBytes;
}

inline void BlendOnto(Pixel& target, Pixel source) {
  const unsigned alpha = source >> 24;
  if (alpha == 255) {
    target = source;
    return;
  }
  // The target keeps 256 less the share: alpha 128 becomes share 129, and a channel of 200 falls
  // to 200 * 127 / 256, rounded to 99.
  const Wide sum = Widen(source) + Between(Widen(target), 0, alpha + (alpha >> 7));
  // A lane may pass 255 here. Its bit 8 then turns the low byte to all ones: 300 becomes 255
  // instead of wrapping to 44.
  target = Narrow((sum | (sum >> 8 & kOnes) * 255) & kLowBytes);
}

// Adding 255 before the shift makes 255 neutral, as 255 * 255 + 255 = 65280 gives 255 again, while
// 0 stays 0.
inline Pixel Modulate(Pixel texel, Pixel color) {
  const auto product = [&](int index) { return (Channel(texel, index) * Channel(color, index) + 255) >> 8; };
  return PackPixel(product(0), product(1), product(2), product(3));
}

/// Values that change along a row of pixels are stepped in 16.16 fixed point.
constexpr float kFixedOne = 65536;

inline Pixel Sample(const Bitmap& texture, int u, int v) {
  u = std::clamp(u, 0, (texture.width - 1) << 16);
  v = std::clamp(v, 0, (texture.height - 1) << 16);
  const unsigned across = u >> 8 & 0xFF;
  const unsigned down = v >> 8 & 0xFF;
  const Pixel* upper = texture.Row(v >> 16) + (u >> 16);
  // With no fraction the neighbour is the texel itself. On the last column or row the clamp leaves
  // no fraction, so nothing is read past the edge.
  const Pixel* lower = down ? upper + texture.width : upper;
  const int next = across ? 1 : 0;
  if (upper[0] == upper[next] && upper[0] == lower[0] && upper[0] == lower[next]) return upper[0];
  return Narrow(Between(Between(Widen(upper[0]), Widen(upper[next]), across),
                        Between(Widen(lower[0]), Widen(lower[next]), across), down));
}

/// Fills one triangle, a row at a time.
class TriangleFill {
 public:
  TriangleFill(const DeviceVertex& a, const DeviceVertex& b, const DeviceVertex& c, const Bitmap* texture)
      : corners_{a.position, b.position, c.position},
        anchor_(a.position),
        texture_(texture),
        color_(a.color),
        shaded_(a.color != b.color || a.color != c.color) {
    const Vec2 toB = b.position - a.position;
    const Vec2 toC = c.position - a.position;
    const float area = Cross(toB, toC);
    // Refuses slivers and corners that are not finite before anything is divided by the area. The
    // area may have either sign, so both windings are drawn.
    visible_ = std::isfinite(area) && std::abs(area) > kLeastArea;
    if (!visible_) return;

    const auto plane = [&](float atA, float atB, float atC) {
      // With corners (0, 0), (10, 0), (0, 10) and values 0, 100, 0, `area` is 100 and the slope
      // (10, 0): 10 more for each pixel to the right.
      return Plane{atA, (Vec2(toC.y, -toC.x) * (atB - atA) + Vec2(-toB.y, toB.x) * (atC - atA)) / area};
    };
    for (int i = 0; shaded_ && i < 4; ++i) {
      channels_[i] = plane(float(Channel(a.color, i)), float(Channel(b.color, i)), float(Channel(c.color, i)));
    }
    if (texture) {
      // Less a half, so that whole numbers fall on texel centres, as `Sample` expects.
      const auto texel = [&](const DeviceVertex& at) { return at.uv * Vec2(texture->width, texture->height) - 0.5f; };
      u_ = plane(texel(a).x, texel(b).x, texel(c).x);
      v_ = plane(texel(a).y, texel(b).y, texel(c).y);
    }
    std::ranges::sort(corners_, {}, [](Vec2 corner) { return corner.y; });
  }

  void Onto(Bitmap& frame, const Rect& clip) const {
    if (!visible_) return;
    const auto [top, middle, bottom] = corners_;
    // Both ends of a range use the same rounding, so a centre right on an edge shared by two
    // triangles belongs to only one: an edge at 3.5 ends one range before pixel 3 and starts the
    // other at 3.
    const int endRow = FirstCenterFrom(bottom.y, clip.min.y, clip.max.y);
    for (int y = FirstCenterFrom(top.y, clip.min.y, clip.max.y); y < endRow; ++y) {
      const float center = float(y) + 0.5f;
      const float longSide = Crossing(top, bottom, center);
      const float shortSide = center < middle.y ? Crossing(top, middle, center) : Crossing(middle, bottom, center);
      const int begin = FirstCenterFrom(std::min(longSide, shortSide), clip.min.x, clip.max.x);
      const int end = FirstCenterFrom(std::max(longSide, shortSide), clip.min.x, clip.max.x);
      if (begin < end) FillRow(frame.Row(y) + begin, end - begin, Vec2(float(begin) + 0.5f, center) - anchor_);
    }
  }

 private:
  static constexpr float kLeastArea = 1e-4f;

  struct Ramp {
    int value = 0;
    int step = 0;
    int Next() { return std::exchange(value, value + step); }
  };

  /// A value that changes evenly over the triangle.
  struct Plane {
    float atAnchor = 0;
    Vec2 slope{};

    /// Holding both ends within bounds keeps slivers, whose slopes are wild, from overflowing.
    Ramp Along(Vec2 from, int count, float least, float most) const {
      const float start = atAnchor + Dot(slope, from);
      const float first = std::clamp(start, least, most);
      const float last = std::clamp(start + slope.x * float(count - 1), least, most);
      return {int(first * kFixedOne), count > 1 ? int((last - first) / float(count - 1) * kFixedOne) : 0};
    }
  };

  static int FirstCenterFrom(float edge, float least, float most) {
    const float from = std::clamp(edge, least, most) - 0.5f;
    const int whole = int(from);
    return float(whole) < from ? whole + 1 : whole;
  }

  static float Crossing(Vec2 upper, Vec2 lower, float y) {
    return lower.y > upper.y ? upper.x + (lower.x - upper.x) * ((y - upper.y) / (lower.y - upper.y)) : upper.x;
  }

  void FillRow(Pixel* row, int count, Vec2 from) const {
    std::array<Ramp, 4> ramps{};
    for (int i = 0; shaded_ && i < 4; ++i) {
      ramps[i] = channels_[i].Along(from, count, 0, 255);
      // Half a unit, so that the shift by 16 rounds instead of cutting off.
      ramps[i].value += int(kFixedOne / 2);
    }
    auto [red, green, blue, alpha] = ramps;
    Ramp u;
    Ramp v;
    if (texture_) {
      u = u_.Along(from, count, -1, float(texture_->width));
      v = v_.Along(from, count, -1, float(texture_->height));
    }
    for (Pixel* target = row; target != row + count; ++target) {
      Pixel color = color_;
      if (shaded_) color = PackPixel(red.Next() >> 16, green.Next() >> 16, blue.Next() >> 16, alpha.Next() >> 16);
      if (texture_) {
        const Pixel texel = Sample(*texture_, u.Next(), v.Next());
        // The ramps in use have all stepped by now, so skipping a clear texel keeps them in line
        // with the pixels.
        if (texel == 0) continue;
        color = color == WhiteWithAlpha(255) ? texel : Modulate(texel, color);
      }
      BlendOnto(*target, color);
    }
  }

  std::array<Vec2, 3> corners_;
  Vec2 anchor_;
  const Bitmap* texture_;
  Pixel color_;
  bool shaded_;
  bool visible_;
  std::array<Plane, 4> channels_;
  Plane u_;
  Plane v_;
};

}  // namespace

std::unique_ptr<Texture> SoftwareDevice::MakeTexture(Bitmap bitmap) {
  return std::make_unique<SoftwareTexture>(std::move(bitmap));
}

void SoftwareDevice::BeginFrame(Vec2 size, Color background) {
  if (Vec2(frame_.width, frame_.height) != size) frame_ = Bitmap(int(size.x), int(size.y));
  std::ranges::fill(frame_.pixels, Premultiplied(background.WithAlpha(1)));
}

void SoftwareDevice::DrawTriangles(const Texture* texture, std::span<const DeviceVertex> vertices,
                                   std::span<const int> indices, const Rect& clip) {
  // The cast relies on textures coming from this device's own `MakeTexture`.
  const Bitmap* bitmap = texture ? &static_cast<const SoftwareTexture*>(texture)->bitmap : nullptr;
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    TriangleFill(vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]], bitmap).Onto(frame_, clip);
  }
}

}  // namespace engine
