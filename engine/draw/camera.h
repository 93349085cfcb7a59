// The eye on the world. It looks at its object's position from a fixed distance, so its field of view sets how much is
// seen; its object's rotation rolls the picture, and its tilt swings the gaze aside.
#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

/// The part of the world that fills the screen.
struct CameraView {
  Vec2 center{};
  float rotation = 0;
  /// In world units.
  float height = 1;
  /// Its width over its height; 0 for the screen's own.
  float aspect = 0;

  /// To pixels from the bottom left corner.
  Affine WorldToScreen() const;
  Rect VisibleRect() const;
};

class Camera : public Component {
 public:
  static constexpr float kDistance = 10;
  static constexpr float kDefaultFieldOfView = 60;
  static constexpr Color kDefaultBackground = Color::Hex(0x0D0A22);

  /// Vertical, in degrees.
  float fieldOfView = kDefaultFieldOfView;
  Color background = kDefaultBackground;
  /// Above 0, the view has this width over height whatever the screen's, and is stretched to fill it.
  float aspect = 0;

  /// The live camera that was enabled last, or null.
  static Camera* Main();
  /// What the screen shows: without a camera, the default view of the origin.
  static CameraView MainView();
  /// The screen's width over its height.
  static float Aspect();
  /// The height of the world that a field of view takes in.
  static float HeightSeen(float fieldOfView);

  CameraView View() const;
  Rect VisibleRect() const { return View().VisibleRect(); }
  /// Screen points are pixels from the bottom left corner.
  Vec2 WorldToScreen(Vec2 point) const { return View().WorldToScreen() * point; }
  Vec2 ScreenToWorld(Vec2 pixel) const { return View().WorldToScreen().Inverse() * pixel; }

 private:
  void OnEnable() override;
  void OnDisable() override;
};

/// Makes its object and all below it look nearer or farther than the fight. It only moves the picture, and shows
/// everything in its true place when the camera is at the origin with the default field of view.
class Parallax : public Component {
 public:
  explicit Parallax(Vec2 panShare, float zoomShare = 1) : pan(panShare), zoom(zoomShare) {}
  explicit Parallax(float share) : Parallax(Vec2(share), share) {}

  /// How much of the camera's movement, and of its zoom, shows: 1 is all of it, 0 is none, as for the sky.
  Vec2 pan;
  float zoom;

  CameraView Apply(const CameraView& view) const;
};

}  // namespace engine
