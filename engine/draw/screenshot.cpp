#include "engine/draw/screenshot.h"

#include "engine/core/error.h"
#include "engine/core/service.h"
#include "engine/draw/render/image_codec.h"
#include "engine/draw/render/renderer.h"
#include "engine/draw/render/software_device.h"

namespace engine {
namespace {

class CountingDevice final : public RenderDevice {
 public:
  std::unique_ptr<Texture> CreateTexture(Bitmap /*bitmap*/) override { return std::make_unique<BlankTexture>(); }
  void BeginFrame(Vec2 /*size*/, Color /*background*/) override { counts = {}; }
  void DrawTriangles(const Texture* /*texture*/, std::span<const DeviceVertex> /*vertices*/,
                     std::span<const int> indices, const Rect& /*clip*/) override {
    ++counts.batches;
    counts.triangles += int(indices.size() / 3);
  }

  FrameStatistics counts;

 private:
  struct BlankTexture final : Texture {
    void Update(int /*left*/, int /*top*/, const Bitmap& /*patch*/) override {}
  };
};

template <class Device, Pace kPace>
struct Offscreen {
  Device device;
  Renderer renderer{device, kPace};
};

}  // namespace

Screenshot Screenshot::Take() {
  auto& [device, renderer] = Service<Offscreen<SoftwareDevice, Pace::Still>>();
  renderer.DrawScene();
  return Screenshot(device.Frame());
}

Color Screenshot::At(Vec2 pixel) const {
  if (!(pixel.x >= 0 && pixel.y >= 0 && pixel.x < float(Width()) && pixel.y < float(Height()))) return kClear;
  const Pixel found = bitmap_.Row(Height() - 1 - int(pixel.y))[int(pixel.x)];
  return Color::Bytes(int(Channel(found, 0)), int(Channel(found, 1)), int(Channel(found, 2)));
}

void Screenshot::Append(const Screenshot& next) {
  Bitmap both(Width() + next.Width(), std::min(Height(), next.Height()));
  for (int y = 0; y < both.height; ++y) {
    std::copy_n(next.bitmap_.Row(y), next.Width(), std::copy_n(bitmap_.Row(y), Width(), both.Row(y)));
  }
  bitmap_ = std::move(both);
}

void Screenshot::Save(const std::filesystem::path& file) const {
  if (!WritePng(bitmap_, file)) throw InputError(file.string() + ": cannot write the picture");
}

FrameStatistics SubmitFrame() {
  auto& [device, renderer] = Service<Offscreen<CountingDevice, Pace::Live>>();
  renderer.DrawScene();
  device.counts.rastersMade = renderer.Rasters().RastersMade();
  device.counts.rasterBytes = renderer.Rasters().Bytes();
  return device.counts;
}

}  // namespace engine
