// The on-screen joystick that steers the hero.
#pragma once

#include "engine/ui/view.h"
#include "foundation/prelude.h"

namespace brawlora {

/// Pinned to its parent's bottom left corner. Binds as `Joystick`.
View Stick();

}  // namespace brawlora
