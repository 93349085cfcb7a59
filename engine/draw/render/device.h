// What the renderer needs of whatever puts triangles on a screen: a graphics driver, the processor, or nothing at all.
//
// Colours are premultiplied by their alpha. That keeps dark fringes off filtered edges, and lets one blend rule serve
// for paint and light alike: added light is a colour whose alpha is zero.
#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/draw/render/coverage.h"

namespace engine {

/// Red in the lowest byte, alpha in the highest.
using Pixel = std::uint32_t;

constexpr Pixel PackPixel(unsigned r, unsigned g, unsigned b, unsigned a) { return r | g << 8 | b << 16 | a << 24; }
constexpr Pixel WhiteWithAlpha(unsigned alpha) { return alpha * 0x01010101U; }
constexpr unsigned Channel(Pixel pixel, int index) { return pixel >> (8 * index) & 0xFF; }

inline Pixel Premultiplied(Color color) {
  // Written so that NaN gives 0.
  const auto unit = [](float value) { return value > 0 ? (value < 1 ? value : 1.0f) : 0.0f; };
  const float alpha = unit(color.a) * 255;
  // Rounds half away from zero, as std::lround does, without its call: in double, adding the half is exact.
  // NOLINTNEXTLINE(bugprone-incorrect-roundings): the value is never negative, where adding the half would be wrong.
  const auto byte = [&](float value) { return static_cast<unsigned>(double(unit(value) * alpha) + 0.5); };
  return PackPixel(byte(color.r), byte(color.g), byte(color.b), byte(1));
}

/// Rows run from the top.
struct Bitmap {
  Bitmap() = default;
  Bitmap(int columns, int rows) : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows) {}

  Pixel* Row(int y) { return pixels.data() + static_cast<std::ptrdiff_t>(y) * width; }
  const Pixel* Row(int y) const { return pixels.data() + static_cast<std::ptrdiff_t>(y) * width; }

  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;
};

/// Sampled bilinearly and clamped at its edges. It must not outlive its device.
class Texture {
 public:
  virtual ~Texture() = default;
  /// What is written may show anywhere from then on.
  void Update(int left, int top, const Bitmap& patch) {
    coverage_ = {};
    Write(left, top, patch);
  }
  /// Where it holds anything, as it was made.
  const Coverage& Shown() const { return coverage_; }

 private:
  friend class RenderDevice;
  virtual void Write(int left, int top, const Bitmap& patch) = 0;

  Coverage coverage_;
};

/// Both the position, in pixels, and `uv` are measured from the top left corner.
struct DeviceVertex {
  Vec2 position;
  Pixel color;
  Vec2 uv;
};

class RenderDevice {
 public:
  virtual ~RenderDevice() = default;

  std::unique_ptr<Texture> CreateTexture(Bitmap bitmap) {
    Coverage coverage = Coverage::Of(bitmap);
    std::unique_ptr<Texture> texture = MakeTexture(std::move(bitmap));
    texture->coverage_ = std::move(coverage);
    return texture;
  }
  virtual void BeginFrame(Vec2 size, Color background) = 0;
  /// `texture` may be null. `clip` is in whole pixels and lies within the screen.
  virtual void DrawTriangles(const Texture* texture, std::span<const DeviceVertex> vertices,
                             std::span<const int> indices, const Rect& clip) = 0;

 private:
  virtual std::unique_ptr<Texture> MakeTexture(Bitmap bitmap) = 0;
};

}  // namespace engine
