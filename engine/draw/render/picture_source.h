// What stands behind a `Picture`: SVG text or decoded pixels, read on first use, and the way to a bitmap of any size.
#pragma once

#include <string>

#include "engine/draw/picture.h"
#include "engine/draw/render/device.h"

namespace engine {

struct Picture::Source {
  std::string path;
  Palette palette;
  /// One of the two is filled once it is loaded, unless the file is missing.
  std::string svg;
  Bitmap bitmap;
  Rect bounds;
  bool loaded = false;

  /// Throws `InputError` when the file is malformed.
  Source& Load();
  bool IsMissing() const { return svg.empty() && bitmap.pixels.empty(); }
  /// The loaded picture stretched to this size. Any thread may call it.
  Bitmap Rasterise(int width, int height) const;
};

/// The picture at a size of the caller's choosing, outside any cache. Transparent when it is empty or missing.
Bitmap RasterisePicture(const Picture& picture, int width, int height);

}  // namespace engine
