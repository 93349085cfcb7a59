#include "app/game.h"

#include "app/purchase_grants.h"
#include "app/scenes.h"
#include "battle/match/game_manager.h"
#include "engine/scene/scene.h"
#include "engine/services/device.h"
#include "engine/services/settings.h"
#include "foundation/platform/links.h"
#include "menus/main/form_menu.h"
#include "menus/menu_manager.h"
#include "modes/daily_challenge/daily_challenge_data.h"
#include "online/ads/ad_mediation_manager.h"
#include "online/ads/cc_ads.h"
#include "online/logger/log_manager.h"
#include "online/services/platform_stand_ins.h"
#include "online/store/cc_iap.h"

namespace brawlora {
namespace {

/// The facade's ads and the foundation's reports go to the online layer.
void ConnectOnline() {
  Links().showInterstitial = [] {
    if (CC_Ads::Current) CC_Ads::Current->ShowInterstitial();
  };
  Links().showRewardedVideo = [](Callback rewarded) {
    if (CC_Ads::Current) CC_Ads::Current->ShowRewardedVideo(std::move(rewarded));
  };
  Links().isInterstitialShowing = [] { return AdMediationManager::Instance()->isShowInterAds; };
  Links().logResource = [](const ResourceFlow& flow) {
    LogManager::LogResource(flow.flowType, flow.itemType, flow.itemId, flow.currency, flow.amount, flow.level);
  };
  Links().logInApp = &LogManager::LogInApp;
  Links().social = SocialStandIn();
  Links().review = ReviewStandIn();
}

/// The facade's purchases go to the store glue, their wait covers are the loaded scene's, and what they grant is the
/// grant table's to say.
void ConnectStore() {
  Links().purchase = [](const std::string& productId) {
    return CC_IAP::current && CC_IAP::current->Purchase(productId);
  };
  Links().restorePurchases = [] {
    if (CC_IAP::current) CC_IAP::current->RestorePurchases();
  };
  Links().lastPurchasePrice = [] { return CC_IAP::current ? CC_IAP::current->price : std::string(); };
  Links().showPurchaseWait = [](bool shown) {
    Ref<GameObject> cover;
    if (const MenuManager* menu = MenuManager::Instance()) {
      cover = menu->objLoadingIAP;
    } else if (const GameManager* game = GameManager::Instance()) {
      cover = game->objLoadingIAP;
    }
    if (cover) cover->SetActive(shown);
  };
  Links().grantPurchase = &GrantPurchase;
}

}  // namespace

void StartGame() {
  Device().applicationVersion = kGameVersion;
  Device().applicationIdentifier = Settings::Get("applicationIdentifier", kApplicationIdentifier);

  Links().initDailyChallenge = [] { DailyChallengeData::Instance()->_Init(); };
  // A configuration that arrives while the menu is up lays the main menu out again, for the presentation it names.
  Links().isMenuLoaded = [] { return MenuManager::Instance() != nullptr; };
  Links().initMainMenu = [] {
    if (MenuManager* menu = MenuManager::Instance(); menu && menu->formMenu) menu->formMenu->Init();
  };
  ConnectOnline();
  ConnectStore();

  Scene::Register("Menu", BuildMenuScene);
  Scene::Register("GamePlay", BuildBattleScene);
  Scene::Load("Menu");
}

}  // namespace brawlora
