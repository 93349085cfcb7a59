/*
 * Hands out used objects again by the name of their recipe. A `PoolTicket` on each pooled object
 * remembers its look as built; `Recycle` switches the object off and puts the ticket at the back
 * of its recipe's shelf, and `Spawn` takes one from the front or builds a new object.
 */
#include "engine/scene/pool.h"

#include <map>

#include "engine/core/service.h"
#include "engine/scene/world.h"
#include "engine/time/tween.h"

namespace engine {
namespace {

/// What the pool knows about an object that it made.
struct PoolTicket : Component {
  std::string recipe;
  float rotation = 0;
  Vec2 scale{};
  float opacity = 1;
  /// Counts the returns, so that a late recycle cannot hit the object's next life.
  int life = 0;
  bool resting = false;
  std::int64_t restingSince = 0;
};

struct Shelves {
  std::map<std::string, std::vector<Ref<PoolTicket>>> byRecipe;
};

// An object that came back during this tick may still be in use further up the stack.
PoolTicket* TakeRested(const std::string& recipe) {
  auto& shelf = Service<Shelves>().byRecipe[recipe];
  std::erase_if(shelf, [](const Ref<PoolTicket>& ticket) { return !ticket || ticket->Owner().IsDoomed(); });
  // The front has rested longest, so if it came back in this tick, all those behind it did too.
  if (shelf.empty() || shelf.front()->restingSince == Time::TickCount()) return nullptr;
  PoolTicket* ticket = shelf.front();
  shelf.erase(shelf.begin());
  return ticket;
}

GameObject& Build(const ObjectTemplate& recipe) {
  GameObject& object = GameObject::Draft(recipe.name);
  recipe.build(object);
  return object;
}

GameObject& Place(GameObject& object, Vec2 position, GameObject* parent) {
  // Comes before `SetParent`, which may run `Awake` and `OnEnable`, so that they see the new
  // position.
  object.position = position;
  object.SetParent(parent);
  return object;
}

}  // namespace

GameObject& ObjectTemplate::Instantiate(Vec2 position, GameObject* parent) const {
  return Place(Build(*this), position, parent);
}

GameObject& Pool::Spawn(const ObjectTemplate& recipe, Vec2 position, GameObject* parent) {
  if (PoolTicket* ticket = TakeRested(recipe.name)) {
    GameObject& object = Place(ticket->Owner(), position, parent);
    ticket->resting = false;
    object.rotation = ticket->rotation;
    object.scale = ticket->scale;
    object.opacity = ticket->opacity;
    // Comes last, so that `OnEnable` finds the look restored.
    object.SetActive(true);
    return object;
  }
  GameObject& object = Build(recipe);
  auto& ticket = object.Add<PoolTicket>();
  ticket.recipe = recipe.name;
  ticket.rotation = object.rotation;
  ticket.scale = object.scale;
  ticket.opacity = object.opacity;
  return Place(object, position, parent);
}

void Pool::Recycle(GameObject& object) {
  auto* ticket = object.Get<PoolTicket>();
  if (!ticket) return object.Destroy();
  // A second ticket on the shelf would hand the same object out twice.
  if (ticket->resting) return;
  ticket->resting = true;
  ticket->restingSince = Time::TickCount();
  ++ticket->life;
  object.SetActive(false);
  // At the top of the scene the object no longer shares the fate of its former parent.
  object.SetParent(nullptr);
  Tween::KillAll(object);
  Service<Shelves>().byRecipe[ticket->recipe].emplace_back(ticket);
}

void Pool::Recycle(GameObject& object, float afterSeconds) {
  const auto* ticket = object.Get<PoolTicket>();
  if (!ticket) return object.Destroy(afterSeconds);
  if (ticket->resting) return;
  World::Get().Schedule(object, Seconds(afterSeconds), [ticket, life = ticket->life] {
    // If life 0 was recycled early and the object spawned again, its life is now 1 and this late
    // call does nothing.
    if (ticket->life == life) Recycle(ticket->Owner());
  });
}

}  // namespace engine
