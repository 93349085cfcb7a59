/*
 * Keeps the registered scenes and changes from one to another. `Load` has the world replace the
 * scene at once, while `LoadAsync` only notes the name, and `AdvanceLoad` counts ticks until it
 * calls `Load` itself.
 */
#include "engine/scene/scene.h"

#include <optional>

#include "engine/core/ascii.h"
#include "engine/core/error.h"
#include "engine/core/service.h"
#include "engine/scene/world.h"

namespace engine::Scene {
namespace {

/// Building a scene takes a moment only. A load is spread over this many ticks so that a bar can show it.
constexpr int kLoadTicks = 3;

struct Entry {
  std::string name;
  Callback build;
};

struct Scenes {
  std::vector<Entry> registered;
  std::string current;
  std::optional<std::string> loading;
  int loadTicks = 0;
};

Entry Lookup(std::string_view name) {
  for (const Entry& entry : Service<Scenes>().registered) {
    if (EqualsIgnoringCase(entry.name, name)) return entry;
  }
  Panic("there is no scene '" + std::string(name) + "'");
}

}  // namespace

void Register(std::string name, Callback build) {
  auto& registered = Service<Scenes>().registered;
  // Goes in front, so that `Lookup` finds the latest registration of a name first.
  registered.insert(registered.begin(), {std::move(name), std::move(build)});
}

void LoadAsync(std::string_view name) {
  if (!IsLoading()) Service<Scenes>().loading = Lookup(name).name;
}

void Load(std::string_view name) {
  // Copied before the reset below, because `name` may be a view of `loading` itself.
  const Entry entry = Lookup(name);
  Scenes& scenes = Service<Scenes>();
  scenes.loading.reset();
  scenes.loadTicks = 0;
  World::Get().ReplaceScene([&] {
    // Set once the old scene is destroyed, so its last hooks still read the old name.
    scenes.current = entry.name;
    entry.build();
  });
}

bool IsLoading() { return Service<Scenes>().loading.has_value(); }

// Rises through 0.3 and 0.6 to 0.9 in three ticks.
float LoadProgress() { return kProgressWhenReady * static_cast<float>(Service<Scenes>().loadTicks) / kLoadTicks; }

void AdvanceLoad() {
  Scenes& scenes = Service<Scenes>();
  // The fourth call loads, so the full 0.9 stands until then.
  if (scenes.loading && ++scenes.loadTicks > kLoadTicks) Load(*scenes.loading);
}

const std::string& Name() { return Service<Scenes>().current; }

const GameObject& Root() { return World::Get().Root(); }

int ObjectCount() { return World::Get().ObjectCount(); }

std::vector<GameObject*> FindAllWithTag(std::string_view tag) {
  std::vector<GameObject*> found;
  Root().Visit([&](const GameObject& parent) {
    for (GameObject* child : parent.Children()) {
      if (child->tag == tag && child->IsActiveInScene() && !child->IsDoomed()) found.push_back(child);
    }
  });
  return found;
}

}  // namespace engine::Scene
