// Draws triangles on the processor, by the same rules as a graphics driver: pixel centres, shared edges filled once,
// bilinear sampling. It makes the screenshots, and stands in when the machine has no usable driver.
#pragma once

#include "engine/draw/render/device.h"

namespace engine {

class SoftwareDevice final : public RenderDevice {
 public:
  void BeginFrame(Vec2 size, Color background) override;
  void DrawTriangles(const Texture* texture, std::span<const DeviceVertex> vertices, std::span<const int> indices,
                     const Rect& clip) override;

  const Bitmap& Frame() const { return frame_; }

 private:
  std::unique_ptr<Texture> MakeTexture(Bitmap bitmap) override;

  Bitmap frame_;
};

}  // namespace engine
