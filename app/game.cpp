#include "app/game.h"

#include "app/scenes.h"
#include "engine/scene/scene.h"
#include "engine/services/device.h"
#include "engine/services/settings.h"

namespace brawlora {

void StartGame() {
  Device().applicationVersion = kGameVersion;
  Device().applicationIdentifier = Settings::Get("applicationIdentifier", "org.brawlora.game");

  Scene::Register("Menu", BuildMenuScene);
  Scene::Register("GamePlay", BuildBattleScene);
  Scene::Load("Menu");
}

}  // namespace brawlora
