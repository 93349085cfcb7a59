/*
 * Reads image files into premultiplied bitmaps through SDL_image, resamples bitmaps, and writes
 * them as PNG. For PNG and JPEG, the sides are first read from the header by hand; that decides
 * whether the file is taken at all, and which loader gets it. All three formats then share
 * `Decode`, which settles the pixel layout and the premultiplying.
 */
#include "engine/draw/render/image_codec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <array>

#include "engine/draw/render/sdl_surface.h"

namespace engine {
namespace {

constexpr unsigned kLargestSide = 2048;

// Bytes past the end are left out, and none at all give 0, so callers may ask beyond the text.
// 0x01 0x2C reads as 300.
unsigned BigEndian(std::string_view bytes, std::size_t at, std::size_t length) {
  unsigned value = 0;
  // The cast matters where `char` is signed: 0xFF would otherwise turn into -1 and set all the
  // higher bits.
  for (const char byte : bytes.substr(std::min(at, bytes.size()), length)) value = value << 8 | std::uint8_t(byte);
  return value;
}

/// As the file's header states it, or 0 when there is no such header.
unsigned LongerSideOfPng(std::string_view bytes) {
  constexpr std::size_t kWidthAt = 16;
  // Eight bytes of signature and four of length precede the chunk's name at 12; width and height
  // follow it at 16 and 20.
  if (!bytes.starts_with("\x89PNG") || bytes.find("IHDR") != kWidthAt - 4) return 0;
  return std::max(BigEndian(bytes, kWidthAt, 4), BigEndian(bytes, kWidthAt + 4, 4));
}

unsigned LongerSideOfJpeg(std::string_view bytes) {
  constexpr unsigned kBaselineFrame = 0xFFC0;
  constexpr unsigned kProgressiveFrame = 0xFFC2;
  if (!bytes.starts_with("\xFF\xD8")) return 0;
  // A segment's length counts its own two bytes but not the marker's, hence the 2. The walk ends
  // at the first byte that is not 0xFF, and so also past the end, where 0 is read.
  for (std::size_t at = 2; BigEndian(bytes, at, 1) == 0xFF; at += 2 + BigEndian(bytes, at + 2, 2)) {
    const unsigned marker = BigEndian(bytes, at, 2);
    if (marker >= kBaselineFrame && marker <= kProgressiveFrame) {
      // After the marker come two bytes of length and one of precision, then the height at 5 and
      // the width at 7.
      return std::max(BigEndian(bytes, at + 5, 2), BigEndian(bytes, at + 7, 2));
    }
  }
  return 0;
}

std::optional<Bitmap> Decode(std::string_view bytes, SDL_Surface* (*load)(SDL_RWops*)) {
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
  if (!stream) return std::nullopt;
  SurfacePtr surface(load(stream));
  // These loaders leave the stream open, so it is closed here whether or not they succeed.
  SDL_RWclose(stream);
  if (surface && surface->format->format != SDL_PIXELFORMAT_ABGR8888) {
    // The converted copy is made before `reset` frees the old surface. A failure leaves null,
    // which the next test catches.
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ABGR8888, 0));
  }
  if (!surface || surface->w <= 0 || surface->h <= 0) return std::nullopt;

  Bitmap bitmap(surface->w, surface->h);
  for (int y = 0; y < bitmap.height; ++y) {
    // The pitch is in bytes and may exceed the width, so rows are stepped by it, at four bytes a
    // pixel.
    const Pixel* from = static_cast<const Pixel*>(surface->pixels) + std::ptrdiff_t{y} * (surface->pitch / 4);
    std::transform(from, from + bitmap.width, bitmap.Row(y), [](Pixel pixel) {
      const unsigned alpha = Channel(pixel, 3);
      // A clear pixel loses its hidden colour, since premultiplied it must be zero throughout.
      // Otherwise 200 at alpha 128 becomes 100, rounded to the nearest.
      if (alpha == 0 || alpha == 255) return alpha ? pixel : 0;
      const auto scaled = [&](int index) { return (Channel(pixel, index) * alpha + 127) / 255; };
      return PackPixel(scaled(0), scaled(1), scaled(2), alpha);
    });
  }
  return bitmap;
}

/// Resamples the rows and lays them down as columns, so that doing it twice covers both directions.
Bitmap ResampleAndTranspose(const Bitmap& source, int length) {
  Bitmap result(source.height, length);
  const float span = float(source.width) / float(length);
  for (int y = 0; y < source.height; ++y) {
    for (int x = 0; x < length; ++x) {
      const float from = float(x) * span;
      std::array<float, 4> sum{};
      for (int at = int(from); at < source.width && float(at) < from + span; ++at) {
        // The part of the new pixel that this old one fills. From 3 pixels to 2 the span is 1.5,
        // so the first new pixel takes 2/3 of pixel 0 and 1/3 of pixel 1.
        const float share = (std::min(float(at + 1), from + span) - std::max(float(at), from)) / span;
        for (int i = 0; i < 4; ++i) sum[i] += share * float(Channel(source.Row(y)[at], i));
      }
      // The cap keeps float error in the sum from spilling into the next channel.
      const auto mean = [&](int i) { return unsigned(std::min(sum[i] + 0.5f, 255.0f)); };
      result.Row(x)[y] = PackPixel(mean(0), mean(1), mean(2), mean(3));
    }
  }
  return result;
}

}  // namespace

void SurfaceDeleter::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }

SurfacePtr SurfaceOver(const Bitmap& bitmap) {
  // Nothing is copied: the bitmap must outlive the surface and keep its storage. Freeing the
  // surface leaves the pixels alone.
  return SurfacePtr(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.pixels.data()), bitmap.width,
                                                       bitmap.height, 32, bitmap.width * int(sizeof(Pixel)),
                                                       SDL_PIXELFORMAT_ABGR8888));
}

std::optional<Bitmap> DecodeImage(std::string_view bytes) {
  const unsigned png = LongerSideOfPng(bytes);
  const unsigned side = png ? png : LongerSideOfJpeg(bytes);
  // 0 means that neither header was recognised.
  if (side == 0 || side > kLargestSide) return std::nullopt;
  return Decode(bytes, png ? IMG_LoadPNG_RW : IMG_LoadJPG_RW);
}

std::optional<Bitmap> DecodeSvg(std::string_view svg) { return Decode(svg, IMG_LoadSVG_RW); }

Bitmap Resampled(const Bitmap& source, int width, int height) {
  return ResampleAndTranspose(ResampleAndTranspose(source, width), height);
}

bool WritePng(const Bitmap& bitmap, const std::filesystem::path& file) {
  const SurfacePtr surface = SurfaceOver(bitmap);
  // Pixels are written as they stand, still premultiplied, which is right only where alpha is 255.
  return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

}  // namespace engine
