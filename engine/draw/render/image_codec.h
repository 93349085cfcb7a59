// Between bitmaps and the file formats of pictures.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/draw/render/device.h"

namespace engine {

/// Absent unless the bytes are a PNG or JPEG of a believable size, which is checked before anything is unpacked.
std::optional<Bitmap> DecodeImage(std::string_view bytes);
/// At the width and height that the root element states.
std::optional<Bitmap> DecodeSvg(std::string_view svg);
/// Each new pixel is the mean of those that it covers.
Bitmap Resampled(const Bitmap& source, int width, int height);
/// For an opaque bitmap. False when the file cannot be written.
bool WritePng(const Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace engine
