/*
 * Keeps the tree of objects and the flags that they inherit from their ancestors. A change of
 * parent or activity first marks the affected subtree and then refreshes its components, which
 * call their own hooks. Destruction only marks the subtree here; the world runs the last hooks and
 * frees the memory later. World transforms are not stored but worked out on demand by walking up
 * through the parents.
 */
#include "engine/scene/game_object.h"

#include "engine/core/error.h"
#include "engine/scene/world.h"

namespace engine {

GameObject& GameObject::Create(std::string name) {
  World& world = World::Get();
  return world.NewObject(std::move(name), world.building_ ? *world.staging_ : world.Root());
}

GameObject& GameObject::Draft(std::string name) { return World::Get().Workbench().AddChild(std::move(name)); }

GameObject& GameObject::AddChild(std::string childName) { return World::Get().NewObject(std::move(childName), *this); }

// Destroys the components last added first; a vector's own destructor promises no order.
GameObject::~GameObject() {
  while (!components_.empty()) components_.pop_back();
}

Affine GameObject::LocalTransform() const {
  // The axes cross over: a turn about y narrows x, and a turn about x flattens y. A tilt of (0,
  // 60) gives the factors (0.5, 1).
  const Vec2 facing = tilt == Vec2(0) ? Vec2(1) : Vec2(std::cos(Radians(tilt.y)), std::cos(Radians(tilt.x)));
  return Affine::Of(layoutOrigin + position, rotation, scale * facing);
}

Affine GameObject::WorldTransform() const {
  return Parent() ? parent_->WorldTransform() * LocalTransform() : LocalTransform();
}

Vec2 GameObject::WorldPosition() const {
  return Parent() ? parent_->WorldTransform() * (layoutOrigin + position) : layoutOrigin + position;
}

void GameObject::SetWorldPosition(Vec2 point) {
  position = (Parent() ? parent_->WorldTransform().Inverse() * point : point) - layoutOrigin;
}

float GameObject::WorldRotation() const { return rotation + (Parent() ? parent_->WorldRotation() : 0); }

void GameObject::SetWorldRotation(float degrees) { rotation = degrees - (Parent() ? parent_->WorldRotation() : 0); }

// The world's own nodes at the very top are the only ones without a parent, and are nobody's business.
GameObject* GameObject::Parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }

void GameObject::SetParent(GameObject* parent) {
  World& world = World::Get();
  if (!parent) parent = world.building_ ? world.staging_ : &world.Root();
  // Begins with `parent` itself, so that the object is refused as its own parent too. A cycle
  // would make every walk up or down the tree endless.
  for (const GameObject* above = parent; above; above = above->parent_) {
    if (above == this) Panic("'" + name + "' cannot be put below itself");
  }
  // A doomed object stays put: destruction reaches it through its parent's `children_`, and moving
  // it out would let it escape.
  if (doomed_) return;
  std::erase(parent_->children_, this);
  parent_->TellChildrenChanged();
  parent_ = parent;
  parent->children_.push_back(this);
  parent->TellChildrenChanged();
  if (parent->doomed_) MarkDoomed();
  // The object's own flag does not change, so this only works out its activity under the new
  // parent. A draft leaving the inactive workbench for an active parent wakes here.
  SetActive(activeSelf_);
}

void GameObject::SetParentInPlace(GameObject* parent) {
  const Vec2 worldPosition = WorldPosition();
  const float worldRotation = WorldRotation();
  const auto stretchOf = [](const GameObject* object) {
    const Affine transform = object ? object->WorldTransform() : Affine{};
    return Vec2(Length(transform.xAxis), Length(transform.yAxis));
  };
  const Vec2 newStretch = stretchOf(parent);
  // From a parent stretched by 2 to one stretched by 4, the scale is halved. A new parent
  // flattened to zero on either axis leaves the scale alone, as there is nothing to divide by.
  if (newStretch.x > 0 && newStretch.y > 0) scale *= stretchOf(Parent()) / newStretch;
  SetParent(parent);
  // Only now, because both setters convert through the current parent.
  SetWorldPosition(worldPosition);
  SetWorldRotation(worldRotation);
}

void GameObject::SetSiblingIndex(int index) {
  auto& siblings = parent_->children_;
  std::erase(siblings, this);
  // The object is already out of the list, so the index counts the others only. With three of
  // them, -1 becomes 0 and 9 becomes 3, the end.
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
  parent_->TellChildrenChanged();
}

GameObject* GameObject::Find(std::string_view descendantName) const {
  for (GameObject* child : children_) {
    if (child->name == descendantName) return child;
    // Searches the whole subtree of one child before looking at the next, so a deep match can win
    // over a later direct child.
    if (GameObject* found = child->Find(descendantName)) return found;
  }
  return nullptr;
}

void GameObject::SetActive(bool active) {
  if (std::exchange(activeSelf_, active) != active) parent_->TellChildrenChanged();
  // Below an inactive parent only the object's own flag changes, and no hook runs.
  if (activeInScene_ == (active && parent_->activeInScene_)) return;
  // The flags of the whole tree change first, so that every hook sees the final state.
  MarkActivity();
  RefreshComponents();
}

void GameObject::MarkActivity() {
  activeInScene_ = activeSelf_ && parent_->activeInScene_;
  if (!activeInScene_) {
    for (const auto& component : components_) component->StopAllRoutines();
  }
  for (GameObject* child : children_) {
    // A child that is switched off itself was inactive before and stays so, and with it all below.
    if (child->activeSelf_) child->MarkActivity();
  }
}

void GameObject::RefreshComponents() {
  // By index and on a copy, since the hooks may add components and move children.
  for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->Refresh();
  for (GameObject* child : std::vector(children_)) child->RefreshComponents();
}

void GameObject::Destroy() {
  if (!doomed_) World::Get().Doom(*this);
}

void GameObject::Destroy(float afterSeconds) {
  // The bare `this` is enough, since the world drops the entry once its owner is gone.
  World::Get().Schedule(*this, Seconds(afterSeconds), [this] { Destroy(); });
}

void GameObject::DestroyChildren() {
  for (GameObject* child : children_) child->Destroy();
}

void GameObject::MarkDoomed() {
  doomed_ = true;
  for (GameObject* child : children_) child->MarkDoomed();
}

void GameObject::TellChildrenChanged() const {
  for (const auto& component : components_) component->OnChildrenChanged();
}

void GameObject::KeepAcrossScenes() {
  if (Parent()) {
    // The mark climbs to the top-level object, the only level at which a scene change looks for
    // it.
    parent_->KeepAcrossScenes();
  } else {
    kept_ = true;
  }
}

Component& GameObject::Adopt(std::unique_ptr<Component> component) {
  Component& added = *components_.emplace_back(std::move(component));
  added.owner_ = this;
  added.Refresh();
  return added;
}

void GameObject::Visit(const std::function<void(const GameObject&)>& visitor) const {
  visitor(*this);
  for (const GameObject* child : children_) child->Visit(visitor);
}

}  // namespace engine
