// Ownership of the media library's surfaces, for the engine's sources that make them.
#pragma once

#include <memory>

struct SDL_Surface;

namespace engine {

struct Bitmap;

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const;
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

/// A surface for reading only, which shares the bitmap's pixels.
SurfacePtr SurfaceOver(const Bitmap& bitmap);

}  // namespace engine
