// The engine's side of the scene: it owns every object, calls the hooks in order and carries out destruction and scene
// changes. Game code uses `Scene` and `GameObject` instead.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/time/timer.h"

namespace engine {

class World {
 public:
  static World& Get();
  World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  GameObject& Root() const { return *root_; }
  /// The never active parent of drafts.
  GameObject& Workbench() const { return *workbench_; }
  GameObject& NewObject(std::string name, GameObject& parent);
  int ObjectCount() const { return objectCount_; }

  /// From now on the component is offered `Start` and the ticks, for as long as it is live.
  void Enlist(Component& component);
  void Doom(GameObject& object);
  /// Calls back after a wait, whether or not `owner` is active by then, provided that it exists.
  void Schedule(GameObject& owner, Wait wait, Callback callback);

  void RunStart();
  void RunUpdate() { RunPhase(Component::kUpdate, &Component::Update); }
  void RunAnimate() { RunPhase(Component::kAnimate, &Component::Animate); }
  void RunLateUpdate() { RunPhase(Component::kLateUpdate, &Component::LateUpdate); }
  void RunScheduled();
  void DestroyDoomed();
  void TellApplicationPause(bool paused) const;

  /// Destroys all that is not kept across scenes, then builds the new scene and wakes it.
  void ReplaceScene(const Callback& build);
  void DestroyEverything();

 private:
  struct Scheduled {
    Ref<GameObject> owner;
    detail::Timer timer;
    Callback callback;
  };

  void RunPhase(Component::Phase phase, void (Component::*hook)());
  void Dismantle(GameObject& object);
  void Free(GameObject* object);

  GameObject* root_;
  GameObject* workbench_;
  /// Where `GameObject::Create` puts objects while a scene is being built.
  GameObject* staging_;
  bool building_ = false;
  int objectCount_ = 0;
  std::vector<Ref<Component>> ticking_;
  std::size_t started_ = 0;
  std::vector<Ref<GameObject>> doomed_;
  std::vector<Scheduled> scheduled_;

  friend class GameObject;
};

}  // namespace engine
