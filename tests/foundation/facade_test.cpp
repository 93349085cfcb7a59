/*
 * Drives CC_Interface as the menu scene does, with fakes in Links() for the shop, the rating, the
 * social service and the menu. EnterMenu creates the facade, Receive plays the part of a
 * configuration reply, and the tests read the facade's fields, the preferences or a list of noted
 * events. Links are filled in before the call that uses them, and the social one even before the
 * menu is entered, since activation is reported at that moment.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/services/device.h"
#include "engine/services/settings.h"
#include "foundation/platform/cc_interface.h"
#include "foundation/platform/links.h"
#include "foundation/platform/remote_config.h"
#include "foundation/player/data_cache.h"
#include "foundation/player/variable_system.h"
#include "tests/support/temp_folder.h"

namespace brawlora {
namespace {

using Lines = std::vector<std::string>;

// Registers and loads the menu, then runs a frame before it reads the current facade. It may be
// called again on the same engine: the services kept from the first entry stay, and the same
// facade comes back.
CC_Interface& EnterMenu(Engine& engine) {
  Scene::Register("Menu", [] {
    GameObject& services = GameObject::Create("services");
    services.Add<CC_KeepObjects>();
    services.Add<CC_Interface>();
  });
  Scene::Load("Menu");
  engine.Tick();
  return *CC_Interface::current;
}

// Wraps the data in a reply with code 200, stores it and only then emits the signal, so listeners
// find the new configuration. The data must be valid JSON, because the parsed result is
// dereferenced unchecked.
void Receive(const std::string& data) {
  RemoteConfigManager::SetConfig(*RemoteConfigData::FromJson("{\"code\":\"200\",\"data\":" + data + "}"));
  Links().remoteConfigReceived.Emit();
}

TEST(RemoteConfig, AnEmptyRecordNeverSwitchesAnythingAndAReplyAppliesFromTheNextStart) {
  const TempFolder folder;
  // The three launches share one data folder. The first reads a damaged record, the second gets a
  // reply after its checks, and the third is the one that shows the reply's values.
  for (int launch = 0; launch < 3; ++launch) {
    Engine engine({.dataFolder = folder.Path()});
    Device().applicationVersion = "2.0";
    if (launch == 0) PlainPrefs().SetString("sc_remote_config", "{damaged");
    const CC_Interface& facade = EnterMenu(engine);
    const bool received = launch == 2;
    EXPECT_EQ(facade.isForReview, received);
    // Without a usable record the field keeps 5000. The stored reply holds "many", which is no
    // number, and the field then becomes 3000 rather than staying at 5000.
    EXPECT_EQ(facade.coinAddPush, received ? 3000 : 5000);
    EXPECT_EQ(facade.timeSpinWait, received ? 7 : 30);
    EXPECT_EQ(facade.factorHpBossApeMode, received ? 1.1f : 1);
    if (launch == 1) Receive(R"({"timeSpinWait":7,"factorHpBossApeMode":1.1,"coinAddPush":"many","unknown":1})");
    engine.Tick();
  }
}

TEST(RemoteConfig, TheVersionChoosesWhichSwitchDecidesThePresentation) {
  Engine engine;
  EnterMenu(engine);
  // An empty reply leaves the switches at their defaults, on for the versions marked true and off
  // for the others. The second reply sets both the other way: "1.6" follows the NewVersion switch
  // to false, "2.2.3" follows the OldVersion one to true. Blanks around a version do not matter.
  const std::pair<const char*, bool> isNew[] = {{"1.6", true}, {" 1.5 ", true}, {"1.0", false}, {"2.2.3", false}};
  for (const auto& [version, expected] : isNew) {
    Device().applicationVersion = version;
    Receive("{}");
    EXPECT_EQ(IsForReview(), expected) << version;
    Receive(R"({"isChangeModeFake_OldVersion":true,"Adr_OnModeFake_NewVersion":false})");
    EXPECT_EQ(IsForReview(), !expected) << version;
  }
}

TEST(Facade, AReplyRefreshesTheMenuOnceHoweverOftenItWasEnteredAndLeavesABattleAlone) {
  Engine engine;
  const CC_Interface* first = &EnterMenu(engine);
  EXPECT_EQ(&EnterMenu(engine), first);
  EXPECT_EQ(Scene::FindAll<CC_Interface>().size(), 1u);

  // The menu was entered twice by now, so a listener connected on each entry would count two
  // refreshes for one reply.
  int refreshes = 0;
  Links().initMainMenu = [&] { ++refreshes; };
  VariableSystem::gameMode = GameMode::Versus;
  Receive("{}");
  EXPECT_EQ(VariableSystem::gameMode, GameMode::Versus);

  // Until the menu counts as loaded, a reply leaves the mode at Versus. From here on it refreshes
  // the menu, fills the hero table and goes back to Story.
  Links().isMenuLoaded = [] { return true; };
  Receive(R"({"isChangeModeFake_OldVersion":true})");
  EXPECT_EQ(refreshes, 1);
  EXPECT_EQ(DataCache::arrCharData.size(), 26u);
  EXPECT_EQ(VariableSystem::gameMode, GameMode::Story);
}

TEST(Facade, APaymentIsGrantedOnceAndAsTheProductThatWasAskedFor) {
  Engine engine;
  CC_Interface& facade = EnterMenu(engine);
  Lines events;
  Links().showPurchaseWait = [&](bool shown) { events.emplace_back(shown ? "wait" : "free"); };
  Links().purchase = [&](const std::string& id) {
    events.push_back("buy " + id);
    return id != "brw_noel";
  };
  Links().grantPurchase = [&](IAP_Product product) {
    events.push_back(fmt::format("grant {}", product));
    // Logged from inside the grant, where the facade still has to know which product was paid for.
    facade.LogIAP("iapshop", 4);
  };
  Links().lastPurchasePrice = [] { return "0.99"; };
  Links().logInApp = [&](auto id, auto price, auto where, int level) {
    events.push_back(fmt::format("log {} {} {} {}", id, price, where, level));
  };

  facade.PurchaseItem(IAP_Product::brw_coin2);
  // Ignored, because the first purchase is still waiting: neither a "wait" nor a "buy" is noted
  // for it. The second success callback below finds nothing pending and grants nothing.
  facade.PurchaseItem(IAP_Product::brw_vipweekly);
  facade.PurchaseSuccessCallback();
  facade.PurchaseSuccessCallback();
  EXPECT_EQ(std::exchange(events, {}),
            (Lines{"wait", "buy brw_coin2", "free", "grant brw_coin2", "log brw_coin2 0.99 iapshop 4"}));

  facade.PurchaseItem(IAP_Product::brw_noel);  // Not in the catalogue.
  // The refused product before this one has freed the screen at once, without a callback. This one
  // is accepted and stays pending until the error callback, which frees the screen and grants
  // nothing.
  facade.PurchaseItem(IAP_Product::brw_god);
  facade.PurchaseErrorCallBack();
  EXPECT_EQ(events, (Lines{"wait", "buy brw_noel", "free", "wait", "buy brw_god", "free"}));
  EXPECT_FALSE(facade.IsPurchasing());
}

TEST(Facade, APromotedGameIsOfferedUntilItIsDownloaded) {
  Engine engine;
  CC_Interface& facade = EnterMenu(engine);
  // A link without an id part counts as downloaded, so there is nothing to offer.
  Receive(R"({"adr_linkPush":"https://store.example/other"})");
  EXPECT_TRUE(facade.CheckDownloadedGame());
  Receive(R"({"adr_linkPush":"https://store.example/app?id=other.game"})");
  EXPECT_FALSE(facade.CheckDownloadedGame());
  facade.OnDownloadedGame();
  EXPECT_TRUE(facade.CheckDownloadedGame());
  // The key is made from the link's part from the question mark on, so each promoted id has its
  // own mark.
  EXPECT_EQ(Prefs().GetInt("pushDownloaded_?id=other.game"), 1);
  EXPECT_EQ(Device().openedUrls, Lines{"https://store.example/app?id=other.game"});
}

// Answers both requests at once. The launched flow reports false, and the facade must still not
// open the store page for it.
struct FakeReview : ReviewService {
  void RequestReviewInfo(std::function<void(bool)> done) override { done(true); }
  void LaunchReviewFlow(std::function<void(bool)> done) override {
    ++flows;
    done(false);
  }
  int flows = 0;
};

TEST(Facade, RatingUsesPreparedReviewInformationOnceAndOtherwiseTheStorePage) {
  Engine engine;
  CC_Interface& facade = EnterMenu(engine);
  Settings::Set("store_url", "https://store.example");
  Device().applicationIdentifier = "example.brawlora";
  FakeReview review;
  Links().review = review;

  facade.InitReviewAndroid();
  facade.RateInApp();
  EXPECT_TRUE(Device().openedUrls.empty());
  // The prepared information was used up by the first call, so this one opens the store page
  // instead.
  facade.RateInApp();
  EXPECT_EQ(review.flows, 1);
  EXPECT_EQ(Device().openedUrls, Lines{"https://store.example/store/apps/details?id=example.brawlora"});
}

// Counts the calls. Init raises its count before it calls back, so the service already reads as
// initialized inside the callback.
struct FakeSocial : SocialService {
  bool IsInitialized() const override { return inits > 0; }
  void Init(Callback done) override {
    ++inits;
    done();
  }
  void ActivateApp() override { ++activations; }
  int inits = 0;
  int activations = 0;
};

TEST(Facade, ActivationIsReportedAtTheStartAndOnEachReturn) {
  Engine engine;
  FakeSocial social;
  Links().social = social;
  EnterMenu(engine);
  // Entering the menu again must neither initialize nor activate a second time. Going to the
  // background adds nothing either; the return does.
  EnterMenu(engine);
  engine.SetInBackground(true);
  EXPECT_EQ(social.activations, 1);
  engine.SetInBackground(false);
  EXPECT_EQ(social.activations, 2);
  EXPECT_EQ(social.inits, 1);
}

}  // namespace
}  // namespace brawlora
