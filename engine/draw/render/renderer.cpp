/*
 * Walks the tree of game objects into two sorted lists, paints them through a `Painter`, and sends
 * the triangles to the device in batches. Vertices and indices gather in buffers that `Flush`
 * empties, when the texture or clip changes and at the end of the scene. During a recording the
 * same additions are also copied, so that `Replay` can put them through the batching again.
 */
#include "engine/draw/render/renderer.h"

#include <glm/common.hpp>

#include "engine/draw/camera.h"
#include "engine/draw/drawable.h"
#include "engine/draw/outline.h"
#include "engine/draw/painter.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

void DrawOne(Painter& painter, const Drawable& drawable) {
  if (drawable.color.a <= 0) return;
  const Painter::Scope scope(painter);
  painter.Tint(drawable.color);
  if (const OutlineEffect* outline = OutlineEffect::For(drawable)) outline->DrawAround(painter, drawable);
  drawable.Draw(painter);
}

/// What the scene has to show, in the order in which it is drawn.
class DrawList {
 public:
  explicit DrawList(const CameraView& view) : view_(view) {
    for (const GameObject* object : Scene::Root().Children()) Collect(*object, view.WorldToScreen(), 1);
    // Stable, so that within a layer the order of the walk holds: an object's own drawables before
    // those of its children.
    std::ranges::stable_sort(world_, {}, [](const Item& item) { return item.drawable->layer; });
    std::ranges::stable_sort(overlays_, {}, &Overlay::order);
  }

  void Draw(Painter& painter) const {
    for (const Item& item : world_) {
      const Painter::Scope scope(painter);
      painter.Transform(item.toScreen);
      painter.Tint(kWhite.WithAlpha(item.opacity));
      DrawOne(painter, *item.drawable);
    }
    painter.SetCrisp(true);
    for (Overlay* overlay : overlays_) {
      const Painter::Scope scope(painter);
      overlay->DrawOverlay(painter);
    }
  }

 private:
  struct Item {
    const Drawable* drawable;
    Affine toScreen;
    float opacity;
  };

  void Collect(const GameObject& object, Affine toScreen, float opacity) {
    if (!object.IsActiveInScene()) return;
    // An overlay ends the walk here, live or not: its object's other components and its children
    // are not collected.
    if (auto* overlay = object.Get<Overlay>()) {
      if (overlay->IsLive()) overlays_.push_back(overlay);
      return;
    }
    if (const auto* parallax = object.Get<Parallax>(); parallax && parallax->IsLive()) {
      // Down to the first parallax on a path, `toScreen` starts with the main view's transform.
      // The inverse cancels that, the parents' transforms stay, and the parallax's own view goes
      // in front. Children inherit the result.
      toScreen = parallax->Apply(view_).WorldToScreen() * view_.WorldToScreen().Inverse() * toScreen;
    }
    toScreen = toScreen * object.LocalTransform();
    opacity *= object.opacity;
    for (const auto& component : object.Components()) {
      const auto* drawable = component->AsDrawable();
      if (drawable && drawable->IsLive() && opacity > 0) world_.push_back({drawable, toScreen, opacity});
    }
    // Children are visited even at opacity 0, since overlays among them are listed whatever the
    // opacity.
    for (const GameObject* child : object.Children()) Collect(*child, toScreen, opacity);
  }

  CameraView view_;
  std::vector<Item> world_;
  std::vector<Overlay*> overlays_;
};

}  // namespace

void DrawObject(Painter& painter, const GameObject& object) {
  for (const auto& component : object.Components()) {
    const auto* drawable = component->AsDrawable();
    if (drawable && drawable->IsLive()) DrawOne(painter, *drawable);
  }
}

void Renderer::DrawScene() {
  const Vec2 size = glm::max(glm::floor(Engine::Current().ScreenSize()), Vec2(1));
  const Camera* camera = Camera::Main();
  rasters_.BeginFrame(size);
  glyphs_.BeginFrame();
  device_.BeginFrame(size, camera ? camera->background : Camera::kDefaultBackground);
  Painter painter(*this, size);
  DrawList(Camera::MainView()).Draw(painter);
  Flush();
}

// Flushes before the texture and clip are replaced, because `Flush` draws with the old ones. If 4
// vertices already wait in the batch, `firstOfShape_` becomes 4, and a triangle 0, 1, 2 is stored
// as 4, 5, 6.
void Renderer::BeginShape(const Texture* texture, const Rect& clip) {
  if (texture != texture_ || clip.min != clip_.min || clip.max != clip_.max) Flush();
  texture_ = texture;
  clip_ = clip;
  firstOfShape_ = int(vertexCount_);
  if (recording_)
    recording_->shapes.push_back({texture, clip, recording_->vertices.size(), recording_->indices.size()});
}

bool Renderer::StartRecording() {
  if (recording_) return false;
  recorded_.shapes.clear();
  recorded_.vertices.clear();
  recorded_.indices.clear();
  recording_ = &recorded_;
  return true;
}

void Renderer::StopRecording() { recording_ = nullptr; }

void Renderer::RecordVertex() { recording_->vertices.push_back(vertices_[vertexCount_ - 1]); }

// The indices stay as the shape counts them, because a replay may land elsewhere in a batch.
void Renderer::RecordTriangle(int a, int b, int c) { recording_->indices.insert(recording_->indices.end(), {a, b, c}); }

// A shape ends where the next begins, or at the end of the lists. Only positions move: the clip
// stays where it was recorded.
void Renderer::Replay(Vec2 pixels) {
  const Recording& shapes = recorded_;
  for (std::size_t i = 0; i < shapes.shapes.size(); ++i) {
    const Recording::Shape& shape = shapes.shapes[i];
    const bool last = i + 1 == shapes.shapes.size();
    const std::size_t vertexEnd = last ? shapes.vertices.size() : shapes.shapes[i + 1].firstVertex;
    const std::size_t indexEnd = last ? shapes.indices.size() : shapes.shapes[i + 1].firstIndex;
    BeginShape(shape.texture, shape.clip);
    for (std::size_t v = shape.firstVertex; v < vertexEnd; ++v) {
      const DeviceVertex& vertex = shapes.vertices[v];
      AddVertex(vertex.position + pixels, vertex.color, vertex.uv);
    }
    for (std::size_t at = shape.firstIndex; at + 2 < indexEnd; at += 3) {
      AddTriangle(shapes.indices[at], shapes.indices[at + 1], shapes.indices[at + 2]);
    }
  }
}

void Renderer::Flush() {
  // Nothing shows through an empty clip, so its triangles are dropped, yet the counts go back to 0
  // either way.
  if (indexCount_ > 0 && !clip_.IsEmpty()) {
    device_.DrawTriangles(texture_, std::span(vertices_.data(), vertexCount_), std::span(indices_.data(), indexCount_),
                          clip_);
  }
  vertexCount_ = 0;
  indexCount_ = 0;
}

}  // namespace engine
