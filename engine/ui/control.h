// The base of all that answers to a finger. A control owns one finger at a time: others that land on it do nothing.
#pragma once

#include <optional>
#include <string>

#include "engine/input/input.h"
#include "engine/scene/game_object.h"

namespace engine {

class Control : public Component {
 public:
  /// By which scripts find it. A button takes its handler's.
  std::string name;
  /// False: it still stops touches, but does nothing, and lets go of its finger.
  bool interactable = true;
  /// Only the ellipse within its rectangle takes touches.
  bool roundHitArea = false;
  /// Presses it whenever a finger could.
  KeyCode shortcut = KeyCode::None;

  /// "FormMenu/_OnClickPlay": with the name of the nearest `Screen` above it, if there is one.
  std::string FullName() const;
  /// Live and interactable, and so is every `CanvasGroup` above it.
  bool IsUsable() const;
  bool IsHeld() const { return held_; }
  /// A mouse pointer rests on it, no finger is down, and it could be pressed.
  bool IsHovered() const { return hovered_; }
  /// False lets touches pass through, and silences its shortcut.
  void SetRaycastTarget(bool takesTouches);

  /// How much larger or smaller than its place it is drawn just now.
  virtual float DrawnScale() const { return 1; }

 protected:
  void Awake() override;

  /// Points are in the canvas's world.
  virtual void OnPress(Vec2 /*point*/) {}
  virtual void OnDrag(Vec2 /*point*/) {}
  /// Every later tick for which it is held.
  virtual void OnHold() {}
  /// Ends every press, however it ends.
  virtual void OnRelease() {}
  /// The finger was lifted on it, or its key went down.
  virtual void OnClick() {}
  /// True: a scroll view above it never takes its finger.
  virtual bool KeepsDrags() const { return false; }

  Vec2 ToLocal(Vec2 point) const { return Owner().WorldTransform().Inverse() * point; }

 private:
  friend class TouchRouter;
  bool held_ = false;
  bool hovered_ = false;
  bool takesTouchesAtFirst_ = true;
};

}  // namespace engine
