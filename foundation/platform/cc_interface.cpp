/*
 * Passes the screens' requests for ads, purchases, rating and links on to the services behind
 * `Links()`, and copies the remote configuration into fields for them to read. The first facade to
 * wake becomes the current one and listens for new configurations. A purchase runs from
 * `PurchaseItem` to one of the two callbacks, and `purchasing_` turns away a second one meanwhile.
 * `InitReviewAndroid` must have succeeded before `RateInApp` can launch the review sheet.
 */
#include "foundation/platform/cc_interface.h"

#include "engine/core/log.h"
#include "engine/services/device.h"
#include "engine/services/settings.h"
#include "foundation/core/utils.h"
#include "foundation/platform/links.h"
#include "foundation/platform/remote_config.h"
#include "foundation/player/data_cache.h"
#include "foundation/player/variable_system.h"

namespace brawlora {
namespace {

/// A deep link that comes back within this many seconds found no application to take it.
constexpr double kDeepLinkPatience = 1;

void ReportActivation() {
  const Ref<SocialService> social = Links().social;
  if (!social) return;
  if (social->IsInitialized()) {
    social->ActivateApp();
    return;
  }
  // The service may be gone by the time initialisation ends, so the callback holds a `Ref` and
  // tests it again.
  social->Init([social] {
    if (social) social->ActivateApp();
  });
}

bool DecideReview(const DataRemote& remote) {
  const bool older = Utils::GetFloat(Device().applicationVersion) < remote.version_AdrNew;
  return older ? remote.isChangeModeFake_OldVersion : remote.Adr_OnModeFake_NewVersion;
}

std::string DownloadedKey(const std::string& package) { return "pushDownloaded_" + package; }

/// Does nothing but say so when the setting is missing.
void OpenSetting(std::string_view setting, std::string_view rest = {}) {
  const std::string address = Settings::Get(setting);
  if (address.empty()) {
    Log::Warning("no link to open: the setting \"{}\" is missing", setting);
    return;
  }
  OpenUrl(address + std::string(rest));
}

}  // namespace

bool IsForReview() { return CC_Interface::current && CC_Interface::current->isForReview; }

void CC_KeepObjects::Awake() {
  // `exchange` sets the flag and returns its former value, so only the first object to wake gets
  // past this test.
  if (std::exchange(once_call, true)) {
    Owner().Destroy();
  } else {
    Owner().KeepAcrossScenes();
  }
}

void CC_Interface::Awake() {
  if (current) {
    Owner().Destroy();
    return;
  }
  current = this;
  ReportActivation();
  Links().remoteConfigReceived.Connect(*this, [this] { GetRemoteConfig(); });
}

void CC_Interface::Start() {
  // Picks up a configuration that arrived before `Awake` connected to the signal. A duplicate
  // facade is not current and must leave this alone.
  if (IsCurrent()) GetRemoteConfig();
}

void CC_Interface::OnApplicationPause(bool paused) {
  // `Awake` reports the launch; this reports each later return to the foreground.
  if (!paused && IsCurrent()) ReportActivation();
}

void CC_Interface::GetRemoteConfig() {
  // Without a configuration the fields keep their present values and the menu is not rebuilt.
  if (!RemoteConfigManager::Config().data) return;
  const DataRemote& remote = *RemoteConfigManager::Config().data;

  version_adr = remote.version_Adr;
  version_IOS = remote.version_IOS;
  version_AdrNew = remote.version_AdrNew;
  version_IosNew = remote.version_IosNew;
  coinAddPush = remote.coinAddPush;
  timeSpinWait = remote.timeSpinWait;
  timeWatchAdsFreeCoin = remote.timeWatchAdsFreeCoin;
  indexShowAdsPowerMode = remote.indexShowAdsPowerMode;
  version = version_adr;
  isForReview = DecideReview(remote);

  linkPushGame = remote.adr_linkPush;
  linkIconPush = remote.adr_linkIconPush;
  nameGamePush = remote.adr_namePush;
  // The marker stays in the name, since stored keys are made from it.
  if (const auto marker = linkPushGame.find("?id="); marker != std::string::npos) {
    // A link ending in "?id=abc" gives "?id=abc", and the stored key becomes
    // "pushDownloaded_?id=abc". A link without the marker leaves the earlier value in place.
    packagePush = linkPushGame.substr(marker);
  }

  isOpenShowPush = remote.adr_isOpenShowPush;
  limitShowSubWinStory = remote.limitShowSubWinStory;
  limitShowSubEndFreeApe = remote.limitShowSubEndFreeApe;
  limitShowSubVideoAdsApe = remote.limitShowSubVideoAdsApe;
  factorDameBossApeMode = remote.factorDameBossApeMode;
  factorHpBossApeMode = remote.factorHpBossApeMode;
  turnOnGiftcode = remote.turnOnGiftcode;

  // The fields are filled in any scene, but the rest needs the menu. It comes after the
  // assignments so that the new values are in place when the menu is rebuilt.
  if (!Links().isMenuLoaded()) return;
  DataCache::GetDataChar();
  Links().initMainMenu();
  VariableSystem::Init();
}

void CC_Interface::ShowInterAds(std::string_view /*placement*/, int /*level*/) {
  Log::Info("SHOWIINTERADS");
  Links().showInterstitial();
}

void CC_Interface::ShowRewardAds(Callback rewarded, std::string_view /*placement*/, int /*level*/) {
  Links().showRewardedVideo(std::move(rewarded));
}

void CC_Interface::PurchaseItem(IAP_Product product) {
  // Tests and claims in one step, so a second request leaves the product of the running purchase
  // untouched.
  if (std::exchange(purchasing_, true)) return;
  Links().showPurchaseWait(true);
  // Product and name are set before the store is called, so they are right even if its answer
  // arrives during that call.
  iap_Product = product;
  productID = NameOf(product);
  Log::Info("productID: {}", productID);
  // A purchase that does not start ends like a failed one. Otherwise `purchasing_` would stay set
  // and block every later purchase.
  if (!Links().purchase(productID)) PurchaseErrorCallBack();
}

void CC_Interface::PurchaseSuccessCallback() {
  if (!purchasing_) return;
  // Ends the purchase before granting it, so a repeated success callback finds the flag cleared
  // and grants nothing.
  EndPurchase();
  Links().grantPurchase(iap_Product);
}

void CC_Interface::PurchaseErrorCallBack() {
  EndPurchase();
  Log::Info("Purchase Failed");
}

void CC_Interface::EndPurchase() {
  purchasing_ = false;
  Links().showPurchaseWait(false);
}

void CC_Interface::LogIAP(std::string_view where, int level) const {
  // `EndPurchase` leaves `productID` alone, so this can still be called once the purchase is over.
  Links().logInApp(productID, Links().lastPurchasePrice(), where, level);
}

void CC_Interface::RestorePurchase() { Links().restorePurchases(); }

void CC_Interface::OpenUpdate() {
  OpenSetting("store_url", "/store/apps/details?id=" + Device().applicationIdentifier);
}

void CC_Interface::InitReviewAndroid() {
  if (!Links().review) return;
  // The answer may come after this component has gone, hence the `Ref` in place of a plain `this`.
  Links().review->RequestReviewInfo([self = Ref(*this)](bool ok) {
    if (!ok || !self) return;
    self->hasReviewInfo_ = true;
    Log::Info("Init Success");
  });
}

void CC_Interface::RateInApp() {
  if (!hasReviewInfo_ || !Links().review) {
    Log::Info("RATE IN STORE");
    Log::Info("package{}", Device().applicationIdentifier);
    OpenUpdate();
    return;
  }
  Log::Info("PlayerReviewInfo not null");
  Links().review->LaunchReviewFlow([self = Ref(*this)](bool ok) {
    // One preparation serves one launch, whether it succeeds or not. Until `InitReviewAndroid`
    // succeeds again, `RateInApp` opens the store page.
    if (self) self->hasReviewInfo_ = false;
    if (!ok) Log::Info("Error Rate");
  });
  Log::Info("Run launcher Review Flow");
}

void CC_Interface::JoinGroup() {
  const DateTime before = Clock::SteadyNow();
  OpenSetting("group_deep_link");
  // `OpenSetting` returns no result, so the time it took stands in for one. Coming back after 0.2
  // seconds counts as a failure and opens the web page, while 3 seconds counts as success. A
  // missing deep link setting also returns quickly and so leads to the web page.
  if (Clock::SteadyNow() - before <= kDeepLinkPatience) OpenSetting("group_web_url");
}

bool CC_Interface::CheckDownloadedGame() const {
  return packagePush.empty() || Prefs().GetInt(DownloadedKey(packagePush)) == 1;
}

void CC_Interface::OnDownloadedGame() {
  // Stored first, since opening the link can send the application to the background.
  Prefs().SetInt(DownloadedKey(packagePush), 1);
  OpenUrl(linkPushGame);
}

}  // namespace brawlora
