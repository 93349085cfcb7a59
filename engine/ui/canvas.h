// The root of a widget tree. It covers the screen, is scaled from the design size, and draws its tree over the world:
//
//   GameObject& canvas = Canvas::Create("Canvas").Owner();
#pragma once

#include <optional>
#include <string>

#include "engine/draw/drawable.h"
#include "engine/scene/game_object.h"

namespace engine {

class Canvas : public Overlay {
 public:
  static constexpr Vec2 kDesignSize{1280, 720};

  /// A new top-level object with a canvas. Higher orders lie on top, for touches too.
  static Canvas& Create(std::string name = "Canvas", int order = 0);
  /// The live canvases, from the bottom up.
  static std::vector<Canvas*> All();

  /// 0 scales the design width to the screen's width, 1 the design height to its height. The factor holds while the
  /// screen keeps its shape. Without one the canvas takes the largest scale at which the design area fits.
  void SetMatch(float widthOrHeight);
  float PixelsPerUnit() const;
  /// In design units.
  Vec2 Size() const;
  /// From the canvas's world to the screen's pixels.
  Affine ToPixels() const;

  /// Follows the screen's size and brings the layout up to date.
  void Settle();
  /// The children, without those that an opaque screen hides.
  std::span<GameObject* const> UncoveredChildren() const;
  void DrawOverlay(Painter& painter) override;

 private:
  void Awake() override;

  std::optional<float> match_;
  float matchedAspect_ = 0;
};

/// Switches touches for everything on and below its object.
class CanvasGroup : public Component {
 public:
  /// False: the controls still stop touches, but do nothing.
  bool interactable = true;
  /// False: touches pass through to whatever lies below.
  bool blocksRaycasts = true;

  float Alpha() const { return Owner().opacity; }
  void SetAlpha(float alpha) const { Owner().opacity = alpha; }
};

/// Marks the root of a screen, which lends its name to the controls below it.
class Screen : public Component {
 public:
  explicit Screen(std::string screenName) : name(std::move(screenName)) {}

  std::string name;
  /// It has been told to close, though it may still show.
  bool closed = false;
  /// A part of it that fills the canvas with no holes. While that is opaque, earlier screens are not drawn.
  Ref<GameObject> backdrop;

  bool IsOpen() const { return IsLive() && !closed; }
};

}  // namespace engine
