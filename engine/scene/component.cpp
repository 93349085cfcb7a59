/*
 * Turns changes of a component's state into hooks: `Refresh` compares the state it last reported
 * with the present one and calls what is missing. Routines and delayed callbacks start here too,
 * the latter as a small coroutine.
 */
#include "engine/scene/component.h"

#include "engine/scene/world.h"

namespace engine {
namespace {

Routine CallAfter(Wait wait, Callback callback) {
  co_await wait;
  callback();
}

}  // namespace

void Component::SetActive(bool active) const { owner_->SetActive(active); }

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Refresh();
}

RoutineHandle Component::Run(Routine routine) { return detail::StartRoutine(*this, std::move(routine)); }

RoutineHandle Component::After(Wait wait, Callback callback) { return Run(CallAfter(wait, std::move(callback))); }

void Component::Refresh() {
  if (!owner_) return;
  // Asked again after `Awake`, which may itself switch off or destroy the object.
  const auto mayWake = [this] { return owner_->IsActiveInScene() && !owner_->IsDoomed(); };
  if (!awake_ && mayWake()) {
    awake_ = true;
    Awake();
  }
  if (!live_ && enabled_ && mayWake()) {
    live_ = true;
    World::Get().Enlist(*this);
    OnEnable();
  } else if (live_ && !(enabled_ && owner_->IsActiveInScene())) {
    live_ = false;
    OnDisable();
  }
}

}  // namespace engine
