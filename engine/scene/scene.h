// The loaded scene: changing it, and finding things in it. A scene is a function that creates its objects.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/game_object.h"

namespace engine::Scene {

/// What `LoadProgress` reaches just before the new scene takes over.
constexpr float kProgressWhenReady = 0.9f;

/// Names are matched without regard to case. No hook runs until `build` has returned, so it may create and wire
/// objects in any order; they then wake in the order of their creation, parents first.
void Register(std::string name, Callback build);

/// Replaces the scene a few ticks from now, at the end of a tick. While a load runs, further requests are ignored.
void LoadAsync(std::string_view name);
/// Replaces the scene at once. Not for use during a tick.
void Load(std::string_view name);
bool IsLoading();
float LoadProgress();
/// For `Engine`.
void AdvanceLoad();

/// As it was registered; empty before the first load.
const std::string& Name();

/// The parent of all top-level objects.
const GameObject& Root();
/// Everything that exists, pooled and inactive objects included.
int ObjectCount();

/// The searches see only what is active, and walk the whole scene: keep the result.
std::vector<GameObject*> FindAllWithTag(std::string_view tag);

template <class T>
std::vector<T*> FindAll() {
  std::vector<T*> all = Root().GetAllInChildren<T>();
  std::erase_if(all, [](const T* found) { return !found->Owner().IsActiveInScene() || found->Owner().IsDoomed(); });
  return all;
}

template <class T>
T* Find() {
  const std::vector<T*> all = FindAll<T>();
  return all.empty() ? nullptr : all.front();
}

}  // namespace engine::Scene
