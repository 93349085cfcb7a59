/*
 * Turns the live camera into a view, and a view into the transform from world to screen. Enabled
 * cameras queue in a list, and the last supplies the main view. `Parallax` alters a view, not the
 * camera.
 */
#include "engine/draw/camera.h"

#include "engine/core/service.h"
#include "engine/engine.h"
#include "engine/scene/game_object.h"

namespace engine {
namespace {

struct LiveCameras {
  std::vector<Ref<Camera>> list;
};

/// How far from straight ahead a line of sight at this angle meets the world.
float Reach(float degrees) {
  // Tangents run away towards 90 degrees; 85 caps the reach near 114 units.
  constexpr float kWidest = 85;
  return Camera::kDistance * std::tan(Radians(std::clamp(degrees, -kWidest, kWidest)));
}

}  // namespace

Affine CameraView::WorldToScreen() const {
  const Vec2 screen = Engine::Current().ScreenSize();
  const float stretch = aspect > 0 ? Camera::Aspect() / aspect : 1;
  // Read from the right: centre to the origin, unroll and scale to pixels, stretch, then move to
  // mid-screen.
  return Affine::Of(screen / 2.0f, 0, {stretch, 1}) * Affine::Of({}, -rotation, Vec2(screen.y / height)) *
         Affine::Of(-center);
}

Rect CameraView::VisibleRect() const { return WorldToScreen().Inverse().Bounds({{}, Engine::Current().ScreenSize()}); }

Camera* Camera::Main() {
  const auto& cameras = Service<LiveCameras>().list;
  return cameras.empty() ? nullptr : cameras.back().Get();
}

CameraView Camera::MainView() {
  return Main() ? Main()->View() : CameraView{.height = HeightSeen(kDefaultFieldOfView)};
}

float Camera::Aspect() {
  const Vec2 screen = Engine::Current().ScreenSize();
  return screen.x / screen.y;
}

// 60 degrees see 2 * 10 * tan(30), about 11.5 units. The floor of 1 degree keeps the height above
// 0, which `WorldToScreen` divides by.
float Camera::HeightSeen(float fieldOfView) { return 2 * Reach(std::max(fieldOfView, 1.0f) / 2); }

CameraView Camera::View() const {
  const GameObject& eye = Owner();
  const Vec2 swing(Reach(eye.tilt.y), -Reach(eye.tilt.x));
  return {eye.WorldPosition() + swing, eye.WorldRotation(), HeightSeen(fieldOfView), aspect};
}

void Camera::OnEnable() { Service<LiveCameras>().list.emplace_back(this); }

void Camera::OnDisable() {
  std::erase_if(Service<LiveCameras>().list, [&](const Ref<Camera>& camera) { return !camera || camera == this; });
}

CameraView Parallax::Apply(const CameraView& view) const {
  const float rest = Camera::HeightSeen(Camera::kDefaultFieldOfView);
  // The power blends by ratio: zoom 1 gives the view's own height, 0 the resting one.
  return {view.center * pan, view.rotation, rest * std::pow(view.height / rest, zoom), view.aspect};
}

}  // namespace engine
