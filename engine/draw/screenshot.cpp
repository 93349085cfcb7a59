/*
 * Draws the scene without a window, through a renderer paired with a device that either fills a
 * bitmap or only counts what it is handed. Each pair is a type of its own fetched through
 * `Service`, so still pictures, live pictures and measured frames do not share a renderer. A call
 * draws the scene first and reads the result from the device afterwards.
 */
#include "engine/draw/screenshot.h"

#include <glm/common.hpp>

#include "engine/core/error.h"
#include "engine/core/service.h"
#include "engine/draw/render/image_codec.h"
#include "engine/draw/render/renderer.h"
#include "engine/draw/render/software_device.h"

namespace engine {
namespace {

class CountingDevice final : public RenderDevice {
 public:
  void BeginFrame(Vec2 /*size*/, Color /*background*/) override { counts = {}; }
  void DrawTriangles(const Texture* /*texture*/, std::span<const DeviceVertex> vertices, std::span<const int> indices,
                     const Rect& clip) override {
    ++counts.batches;
    counts.triangles += int(indices.size() / 3);
    // Indices come in threes, and an incomplete last group is ignored.
    for (std::size_t i = 0; measuresFill && i + 2 < indices.size(); i += 3) {
      const Vec2 a = vertices[indices[i]].position;
      const Vec2 b = vertices[indices[i + 1]].position;
      const Vec2 c = vertices[indices[i + 2]].position;
      // The share of the triangle's bounds within the clip stands for the share of the triangle.
      const Rect bounds{glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))};
      const Vec2 size = bounds.Size();
      const Vec2 kept = bounds.Intersection(clip).Size();
      // Flat bounds would divide by zero below, and a triangle wholly outside the clip fills
      // nothing.
      if (size.x <= 0 || size.y <= 0 || kept.x <= 0 || kept.y <= 0) continue;
      // Legs of 10 and 10 give an area of 50; a clip that keeps 5 by 10 of the 10 by 10 bounds
      // counts 25.
      counts.pixelsFilled += double(std::abs(Cross(b - a, c - a)) / 2 * (kept.x * kept.y) / (size.x * size.y));
    }
  }

  FrameStatistics counts;
  bool measuresFill = false;

 private:
  struct BlankTexture final : Texture {
    void Write(int /*left*/, int /*top*/, const Bitmap& /*patch*/) override {}
  };

  std::unique_ptr<Texture> MakeTexture(Bitmap /*bitmap*/) override { return std::make_unique<BlankTexture>(); }
};

template <class Device, Pace kPace>
struct Offscreen {
  Device device;
  // Must stay below `device`: members are built in order, and the renderer is given the device.
  Renderer renderer{device, kPace};
};

using LiveOffscreen = Offscreen<CountingDevice, Pace::Live>;

}  // namespace

Screenshot Screenshot::Take() {
  auto& [device, renderer] = Service<Offscreen<SoftwareDevice, Pace::Still>>();
  renderer.DrawScene();
  // The constructor takes its bitmap by value, so the picture keeps its own copy of the frame.
  return Screenshot(device.Frame());
}

Screenshot Screenshot::TakeLive() {
  auto& [device, renderer] = Service<Offscreen<SoftwareDevice, Pace::Live>>();
  renderer.DrawScene();
  return Screenshot(device.Frame());
}

Color Screenshot::At(Vec2 pixel) const {
  // Written as a negation so that a NaN coordinate also gives clear.
  if (!(pixel.x >= 0 && pixel.y >= 0 && pixel.x < float(Width()) && pixel.y < float(Height()))) return kClear;
  // Row 0 is the top of the picture: at a height of 720, y = 0.5 reads row 719.
  const Pixel found = bitmap_.Row(Height() - 1 - int(pixel.y))[int(pixel.x)];
  return Color::Bytes(int(Channel(found, 0)), int(Channel(found, 1)), int(Channel(found, 2)));
}

void Screenshot::Append(const Screenshot& next) {
  // The smaller height wins, and the taller picture loses its bottom rows.
  Bitmap both(Width() + next.Width(), std::min(Height(), next.Height()));
  for (int y = 0; y < both.height; ++y) {
    // The inner copy runs first and returns where the right half begins.
    std::copy_n(next.bitmap_.Row(y), next.Width(), std::copy_n(bitmap_.Row(y), Width(), both.Row(y)));
  }
  bitmap_ = std::move(both);
}

void Screenshot::Save(const std::filesystem::path& file) const {
  if (!WritePng(bitmap_, file)) throw InputError(file.string() + ": cannot write the picture");
}

FrameStatistics SubmitFrame(bool measureFill) {
  auto& [device, renderer] = Service<LiveOffscreen>();
  device.measuresFill = measureFill;
  renderer.DrawScene();
  const RasterCache& rasters = renderer.Rasters();
  // `BeginFrame` clears the counts, so the raster figures are filled in after the drawing.
  device.counts.rastersMade = rasters.RastersMade();
  device.counts.rastersMadeOnTheFrame = rasters.RastersMadeOnTheFrame();
  device.counts.picturesLeftOut = rasters.PicturesLeftOut();
  device.counts.rasterBytes = rasters.Bytes();
  return device.counts;
}

void WaitForRasters() { Service<LiveOffscreen>().renderer.Rasters().WaitForBackground(); }

}  // namespace engine
