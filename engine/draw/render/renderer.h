// Turns the scene into a frame on one device. It owns that device's textures, and gathers the painter's triangles into
// batches that share a texture and a clip.
#pragma once

#include <algorithm>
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
  void AddVertex(Vec2 position, Pixel color, Vec2 uv = {}) {
    if (vertexCount_ == vertices_.size()) Grow(vertices_);
    vertices_[vertexCount_++] = {position, color, uv};
    if (recording_) [[unlikely]]
      RecordVertex();
  }
  void AddTriangle(int a, int b, int c) {
    if (indexCount_ + 3 > indices_.size()) Grow(indices_);
    int* at = indices_.data() + indexCount_;
    at[0] = firstOfShape_ + a;
    at[1] = firstOfShape_ + b;
    at[2] = firstOfShape_ + c;
    indexCount_ += 3;
    if (recording_) [[unlikely]]
      RecordTriangle(a, b, c);
  }
  /// The corners in order round it.
  void AddQuad(int a, int b, int c, int d) {
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
  }

  /// Keeps a copy of the shapes begun from here on, until `StopRecording`, so that they can be added again without
  /// being worked out again. Recordings do not nest: false when one is under way.
  bool StartRecording();
  void StopRecording();
  /// Adds the shapes of the last recording once more, moved by `pixels` on the screen.
  void Replay(Vec2 pixels);

 private:
  void Flush();
  void RecordVertex();
  void RecordTriangle(int a, int b, int c);
  /// The buffers keep their size from frame to frame, and only the counts below say how much of them is in use: a
  /// frame adds tens of thousands of vertices, and each addition has to cost next to nothing.
  // Out of line, as is the recording, so that the additions stay small enough to be inlined where they are made.
  template <class Item>
  [[gnu::noinline]] static void Grow(std::vector<Item>& items) {
    constexpr std::size_t kFirstSize = 4096;
    items.resize(std::max(items.size() * 2, kFirstSize));
  }

  RenderDevice& device_;
  RasterCache rasters_;
  GlyphAtlas glyphs_;
  const Texture* texture_ = nullptr;
  Rect clip_;
  std::vector<DeviceVertex> vertices_;
  std::vector<int> indices_;
  std::size_t vertexCount_ = 0;
  std::size_t indexCount_ = 0;

  struct Recording {
    struct Shape {
      const Texture* texture;
      Rect clip;
      std::size_t firstVertex;
      std::size_t firstIndex;
    };
    std::vector<Shape> shapes;
    std::vector<DeviceVertex> vertices;
    /// Each shape's count from its own first vertex.
    std::vector<int> indices;
  };
  Recording recorded_;
  /// Points to `recorded_` while recording.
  Recording* recording_ = nullptr;
  int firstOfShape_ = 0;
};

}  // namespace engine
