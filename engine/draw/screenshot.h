// Drawing with no display. A `Screenshot` is the current scene as the window would show it, at the engine's screen
// size.
#pragma once

#include <filesystem>

#include "engine/core/color.h"
#include "engine/draw/render/device.h"

namespace engine {

class Screenshot {
 public:
  static Screenshot Take();
  /// As the window would show it now: on time, with what is not yet rasterised left to a later frame. Taken once a
  /// tick, as the window draws, it shows what the player sees while things move.
  static Screenshot TakeLive();

  int Width() const { return bitmap_.width; }
  int Height() const { return bitmap_.height; }
  /// In pixels from the bottom left corner, as touches are. Clear outside the screen.
  Color At(Vec2 pixel) const;
  /// Widens it by another, on the right.
  void Append(const Screenshot& next);
  /// As a PNG. Throws `InputError` when the file cannot be written.
  void Save(const std::filesystem::path& file) const;

 private:
  explicit Screenshot(Bitmap bitmap) : bitmap_(std::move(bitmap)) {}
  Bitmap bitmap_;
};

struct FrameStatistics {
  int batches = 0;
  int triangles = 0;
  /// The area that the triangles cover within their clips, overlaps counted as often as they are drawn. Zero unless
  /// asked for.
  double pixelsFilled = 0;
  /// Since the run began: rasters made, those of them made while a frame waited, and pictures that a frame left out
  /// while their rasters were being made.
  int rastersMade = 0;
  int rastersMadeOnTheFrame = 0;
  int picturesLeftOut = 0;
  std::size_t rasterBytes = 0;
};

/// Does all that the window does for a frame, rasterising of new art included, short of filling pixels. For measuring.
/// Working out the area filled takes longer than the rest of the frame: only a frame that asks for it gets it.
FrameStatistics SubmitFrame(bool measureFill = false);
/// Waits until the rasters that such frames have ordered in the background are made, as they would be in the time
/// that the window gives a frame.
void WaitForRasters();

}  // namespace engine
