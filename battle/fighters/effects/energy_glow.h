// The light that a fighter holds: a glow in each hand, and the ball that gathers before a beam.
#pragma once

#include "engine/scene/game_object.h"
#include "foundation/prelude.h"

namespace engine {
struct Color;
class Skeleton;
}  // namespace engine

namespace brawlora {

/// Each makes an inactive child of `parent`.
GameObject& CreateHandGlow(GameObject& parent, Skeleton& figure, std::string bone, Color ki);
GameObject& CreateChargeGlow(GameObject& parent, Vec2 position, Color ki);

}  // namespace brawlora
