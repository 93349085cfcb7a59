#include "engine/scene/world.h"

#include "engine/core/service.h"

namespace engine {

World& World::Get() { return Service<World>(); }

World::World()
    : root_(new GameObject("scene")), workbench_(new GameObject("workbench")), staging_(new GameObject("staging")) {
  root_->activeInScene_ = true;
}

World::~World() {
  for (GameObject* top : {root_, workbench_, staging_}) Free(top);
}

GameObject& World::NewObject(std::string name, GameObject& parent) {
  auto* object = new GameObject(std::move(name));
  object->parent_ = &parent;
  object->activeInScene_ = parent.activeInScene_;
  object->doomed_ = parent.doomed_;
  parent.children_.push_back(object);
  ++objectCount_;
  return *object;
}

void World::Enlist(Component& component) {
  if (component.listed_ || component.idleIn_ == Component::kEveryPhase) return;
  component.listed_ = true;
  ticking_.emplace_back(component);
}

void World::Doom(GameObject& object) {
  object.MarkDoomed();
  object.parent_->TellChildrenChanged();
  doomed_.emplace_back(object);
}

void World::Schedule(GameObject& owner, Wait wait, Callback callback) {
  scheduled_.push_back({owner, detail::Timer(wait), std::move(callback)});
}

void World::RunStart() {
  std::erase_if(ticking_, [](const Ref<Component>& entry) {
    Component* component = entry;
    if (component) component->listed_ = component->live_ && component->idleIn_ != Component::kEveryPhase;
    return !component || !component->listed_;
  });
  // The list grows as `Start` enables others; they start in this tick too.
  for (started_ = 0; started_ < ticking_.size(); ++started_) {
    Component& component = *ticking_[started_];
    if (component.started_ || !component.live_ || component.Owner().doomed_) continue;
    component.started_ = true;
    component.Start();
  }
}

void World::RunPhase(Component::Phase phase, void (Component::*hook)()) {
  // Components enabled since `RunStart` wait for the next tick.
  for (std::size_t i = 0; i < started_; ++i) {
    Component& component = *ticking_[i];
    if (component.live_ && component.started_ && !(component.idleIn_ & phase) && !component.Owner().doomed_) {
      (component.*hook)();
    }
  }
}

void World::RunScheduled() {
  std::vector<Scheduled> due;
  for (Scheduled& entry : scheduled_) {
    if (entry.timer.Step()) due.push_back(std::move(entry));
  }
  // A moved-from handle reads as absent, so this drops those that are due along with the orphans.
  std::erase_if(scheduled_, [](const Scheduled& entry) { return !entry.owner; });
  for (const Scheduled& entry : due) {
    if (entry.owner) entry.callback();
  }
}

void World::DestroyDoomed() {
  workbench_->DestroyChildren();
  // All hooks run before any memory goes, so that a hook can still read its doomed neighbours. They may doom more.
  for (std::size_t i = 0; i < doomed_.size(); ++i) Dismantle(*doomed_[i]);
  for (const Ref<GameObject>& object : std::exchange(doomed_, {})) {
    if (!object) continue;
    std::erase(object->parent_->children_, object.Get());
    Free(object);
  }
}

void World::Dismantle(GameObject& object) {
  object.activeInScene_ = false;
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    Component& component = *object.components_[i];
    component.Refresh();
    if (std::exchange(component.awake_, false)) component.OnDestroy();
  }
  for (GameObject* child : std::vector(object.children_)) Dismantle(*child);
}

void World::Free(GameObject* object) {
  object->Expire();
  for (const auto& component : object->components_) component->Expire();
  for (GameObject* child : std::exchange(object->children_, {})) Free(child);
  delete object;
  --objectCount_;
}

void World::TellApplicationPause(bool paused) const {
  for (Component* component : root_->GetAllInChildren<Component>()) {
    if (component->live_ && !component->Owner().doomed_) component->OnApplicationPause(paused);
  }
}

void World::ReplaceScene(const Callback& build) {
  for (GameObject* top : root_->children_) {
    if (!top->kept_) top->Destroy();
  }
  DestroyDoomed();

  building_ = true;
  build();
  building_ = false;

  // The whole scene is in place before the first hook runs, so that any `Awake` can find any object.
  const std::vector<GameObject*> tops = std::exchange(staging_->children_, {});
  for (GameObject* top : tops) {
    top->parent_ = root_;
    root_->children_.push_back(top);
    top->MarkActivity();
  }
  for (GameObject* top : tops) top->RefreshComponents();
}

void World::DestroyEverything() {
  for (GameObject* top : {root_, staging_}) top->DestroyChildren();
  DestroyDoomed();
}

}  // namespace engine
