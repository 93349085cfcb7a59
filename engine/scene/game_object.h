// A named, tagged node of the scene: a transform, children and components. World objects and widgets are the same
// kind of node. The scene owns them all; keep a `Ref` to remember one.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class GameObject final : public Object {
 public:
  /// A new active object at the top of the scene.
  static GameObject& Create(std::string name = {});
  /// A new object that is not in the scene yet, so that it can be put together before any hook runs. `SetParent`
  /// brings it in. One that is still outside at the end of the tick is destroyed.
  static GameObject& Draft(std::string name = {});
  GameObject& AddChild(std::string name = {});

  std::string name;
  std::string tag;

  /// Relative to the parent. For a widget it is the offset from where the layout puts it.
  Vec2 position{};
  float rotation = 0;
  Vec2 scale{1, 1};
  /// Degrees about the x and the y axis, drawn as foreshortening.
  Vec2 tilt{};
  /// Where the layout puts a widget in its parent. Zero for everything else.
  Vec2 layoutOrigin{};
  /// Multiplies the alpha of all that this object and those below it draw.
  float opacity = 1;

  Affine LocalTransform() const;
  Affine WorldTransform() const;
  Vec2 WorldPosition() const;
  void SetWorldPosition(Vec2 point);
  float WorldRotation() const;
  void SetWorldRotation(float degrees);
  /// The object's own axes in the world, as unit vectors.
  Vec2 Right() const { return Direction(WorldRotation()); }
  Vec2 Up() const { return Direction(WorldRotation() + 90); }

  /// Null at the top of the scene.
  GameObject* Parent() const;
  /// Becomes the last child of `parent` (null: of the scene), keeping its local transform.
  void SetParent(GameObject* parent);
  /// The same, but the object stays where it is in the world.
  void SetParentInPlace(GameObject* parent);
  /// Later children are drawn over earlier ones. Adding or moving a child invalidates the span.
  std::span<GameObject* const> Children() const { return children_; }
  void SetSiblingIndex(int index);
  /// The first descendant of that name, or null.
  GameObject* Find(std::string_view descendantName) const;

  /// Deactivating ends the routines of this object and of all below it.
  void SetActive(bool active);
  bool IsActiveSelf() const { return activeSelf_; }
  /// Active itself, with every ancestor active.
  bool IsActiveInScene() const { return activeInScene_; }

  /// Destroys the object and all below it at the end of the tick. Until then handles still read it, but it gets no
  /// more ticks, routine steps or contacts.
  void Destroy();
  void Destroy(float afterSeconds);
  void DestroyChildren();
  bool IsDoomed() const { return doomed_; }
  /// Lets the tree that holds this object survive scene changes.
  void KeepAcrossScenes();

  /// Adds a component. On an object that is active in the scene its `Awake` and `OnEnable` run at once.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Adopt(std::make_unique<T>(std::forward<Args>(args)...)));
  }

  /// The first component that is a `T` (a class or an interface), or null.
  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }

  /// Looks at this object, then upward.
  template <class T>
  T* GetInParents() const {
    if (T* found = Get<T>()) return found;
    return parent_ ? parent_->GetInParents<T>() : nullptr;
  }

  /// Looks at this object, then depth first below it, inactive objects included.
  template <class T>
  T* GetInChildren() const {
    if (T* found = Get<T>()) return found;
    for (const GameObject* child : children_) {
      if (T* found = child->GetInChildren<T>()) return found;
    }
    return nullptr;
  }

  template <class T>
  std::vector<T*> GetAllInChildren() const {
    std::vector<T*> all;
    Visit([&](const GameObject& object) {
      for (const auto& component : object.components_) {
        if (auto* found = dynamic_cast<T*>(component.get())) all.push_back(found);
      }
    });
    return all;
  }

  std::span<const std::unique_ptr<Component>> Components() const { return components_; }
  /// Calls `visitor` for this object and all below it, parents first. The visitor must not change the tree.
  void Visit(const std::function<void(const GameObject&)>& visitor) const;

 private:
  friend class World;
  explicit GameObject(std::string objectName) : name(std::move(objectName)) {}
  ~GameObject() override;

  Component& Adopt(std::unique_ptr<Component> component);
  void MarkActivity();
  void RefreshComponents();
  void MarkDoomed();
  void TellChildrenChanged() const;

  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;  // Owned.
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInScene_ = false;
  bool doomed_ = false;
  bool kept_ = false;
};

}  // namespace engine
