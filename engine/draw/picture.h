// A picture, as a cheap value. Nothing is read until it is first measured or drawn; an SVG is then rasterised at the
// size at which it is shown, and cached. A default picture is empty and draws nothing.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine {

struct Bitmap;

/// Colours for the `var(--name)` placeholders of an SVG.
using Palette = std::vector<std::pair<std::string, Color>>;

class Picture {
 public:
  Picture() = default;
  /// An SVG or PNG by its path under "art/", without the extension: `Picture("icons/coin")`.
  explicit Picture(std::string_view path, const Palette& palette = {});
  /// From SVG text made at run time. Equal texts share their rasters.
  static Picture FromSvg(std::string svg);
  /// From the bytes of a PNG or JPEG file of unknown origin. Absent when they are no such picture, or a huge one.
  static std::optional<Picture> Decode(std::string_view bytes);

  /// White discs for tinting: one that fades out from a solid core, and one that is all haze.
  static const Picture& SoftDot();
  static const Picture& Haze();

  bool IsEmpty() const { return !source_; }
  /// It names a file that does not exist. Such a picture draws nothing and is logged once.
  bool IsMissing() const;
  /// The path that it was given, for diagnostics.
  const std::string& Path() const;
  /// Its view box in its own units with y turned upward, so that the SVG's origin is (0, 0).
  Rect Bounds() const;
  Vec2 Size() const { return Bounds().Size(); }

  bool operator==(const Picture&) const = default;

  struct Source;

 private:
  friend class RasterCache;
  friend Bitmap RasterisePicture(const Picture& picture, int width, int height);
  std::shared_ptr<Source> source_;
};

}  // namespace engine
