#include "app/game.h"

#include "app/scenes.h"
#include "engine/scene/scene.h"
#include "engine/services/device.h"
#include "engine/services/settings.h"
#include "foundation/platform/links.h"
#include "modes/daily_challenge/daily_challenge_data.h"

namespace brawlora {

void StartGame() {
  Device().applicationVersion = kGameVersion;
  Device().applicationIdentifier = Settings::Get("applicationIdentifier", "org.brawlora.game");

  Links().initDailyChallenge = [] { DailyChallengeData::Instance()->_Init(); };

  Scene::Register("Menu", BuildMenuScene);
  Scene::Register("GamePlay", BuildBattleScene);
  Scene::Load("Menu");
}

}  // namespace brawlora
