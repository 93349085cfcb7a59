/*
 * Passes a control's touch setting to its widget, and looks up through its parents for its full
 * name and whether it is usable.
 */
#include "engine/ui/control.h"

#include "engine/ui/canvas.h"
#include "engine/ui/widget.h"

namespace engine {

void Control::Awake() { Widget::Of(Owner()).takesTouches = takesTouchesAtFirst_; }

void Control::SetRaycastTarget(bool takesTouches) {
  // Remembered too, so that a later `Awake` repeats this choice instead of undoing it.
  takesTouchesAtFirst_ = takesTouches;
  Widget::Of(Owner()).takesTouches = takesTouches;
}

std::string Control::FullName() const {
  const auto* screen = Owner().GetInParents<Screen>();
  return screen ? screen->name + "/" + name : name;
}

bool Control::IsUsable() const {
  if (!IsLive() || !interactable || Owner().IsDoomed()) return false;
  for (const GameObject* object = &Owner(); object; object = object->Parent()) {
    const auto* group = object->Get<CanvasGroup>();
    if (group && !group->interactable) return false;
  }
  return true;
}

}  // namespace engine
