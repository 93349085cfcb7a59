// Puts the keyboard fighter on the stage of a bench scene: its object with the controller, movement, animator facade,
// hit boxes and hit points, the figure that it wears (with the skin "2" that its transformation puts on), its hand
// glows and its skill-1 flash, and the registered `StateManager` that holds its flags. There is one to a scene, as the
// controller and the flags are singletons. No scene of the game calls this.
#pragma once

#include "engine/scene/game_object.h"
#include "foundation/prelude.h"

namespace brawlora::prototype {

class PlayerController;

/// Its feet at `position`, facing `target` when that is given.
PlayerController& CreatePrototypeFighter(Vec2 position, GameObject* target = nullptr);
/// A trigger tagged "Ground" whose top is at `floorY`, which tells the fighter that it stands.
GameObject& CreatePrototypeGround(float floorY);

}  // namespace brawlora::prototype
