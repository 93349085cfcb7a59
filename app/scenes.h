// The assembly of the game's two scenes. Each function creates its scene's objects; see `Scene::Register`.
#pragma once

#include "foundation/prelude.h"

namespace brawlora {

void BuildMenuScene();
void BuildBattleScene();

}  // namespace brawlora
