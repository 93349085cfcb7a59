// Turns the scene into a frame on one device. It owns that device's textures, and gathers the painter's triangles into
// batches that share a texture and a clip.
#pragma once

#include <vector>

#include "engine/draw/render/device.h"
#include "engine/draw/render/glyph_atlas.h"
#include "engine/draw/render/raster_cache.h"

namespace engine {

class Renderer {
 public:
  Renderer(RenderDevice& device, Pace pace) : device_(device), rasters_(device, pace), glyphs_(device) {}

  /// The world through the main camera, then the overlays, at the engine's screen size.
  void DrawScene();

  RasterCache& Rasters() { return rasters_; }
  GlyphAtlas& Glyphs() { return glyphs_; }

  /// Begins a shape. The indices of its triangles count from its own first vertex.
  void BeginShape(const Texture* texture, const Rect& clip);
  void AddVertex(Vec2 position, Pixel color, Vec2 uv = {}) { vertices_.push_back({position, color, uv}); }
  void AddTriangle(int a, int b, int c) {
    for (const int corner : {a, b, c}) indices_.push_back(firstOfShape_ + corner);
  }
  /// The corners in order round it.
  void AddQuad(int a, int b, int c, int d) {
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
  }

 private:
  void Flush();

  RenderDevice& device_;
  RasterCache rasters_;
  GlyphAtlas glyphs_;
  const Texture* texture_ = nullptr;
  Rect clip_;
  std::vector<DeviceVertex> vertices_;
  std::vector<int> indices_;
  int firstOfShape_ = 0;
};

}  // namespace engine
