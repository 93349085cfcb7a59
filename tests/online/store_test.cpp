/*
 * Plays purchases through the running game, then checks the store glue alone against a store that
 * the test controls. The fixture replaces the grant call with one that only records, so a test
 * reads what was bought from `granted`. A purchase runs from `Buy`, through the sheet that the
 * script taps, to that record and to the hiding of the loading cover. Since `granted` keeps
 * growing, a test either counts on its total or clears it between purchases.
 */
#include <gtest/gtest.h>

#include <set>

#include "battle/match/game_manager.h"
#include "engine/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/services/store.h"
#include "foundation/data/enums.h"
#include "foundation/platform/cc_interface.h"
#include "foundation/platform/links.h"
#include "menus/menu_manager.h"
#include "online/store/cc_iap.h"
#include "online/store/stand_in_store.h"
#include "tests/support/play_test.h"

namespace brawlora {
namespace {

class AppStore : public PlayTest {
 protected:
  /// A player who has had the first fight's lesson, and so stays on the menu. Every grant is noted in place of the
  /// grant table, which has tests of its own.
  AppStore() {
    options.set = {"keyTutorialInGame=int:1"};
    options.beforeStart = [this] {
      // Connected before the start, so that a signal sent while the game loads is not missed. Each
      // signal adds one entry, so the list shows both how often the store became ready and whether
      // a menu existed then.
      CC_IAP::OnInitLized().Connect(watcher, [this] { readyInMenu.push_back(MenuManager::Instance() != nullptr); });
    };
    options.afterStart = [this] {
      Links().grantPurchase = [this](IAP_Product product) { granted.push_back(product); };
    };
  }

  static CC_IAP& Glue() { return *CC_IAP::current; }
  static void Buy(IAP_Product product) { CC_Interface::current->PurchaseItem(product); }
  // Needs a loaded menu. The battle test looks at the `GameManager`'s own cover instead.
  static bool Waiting() { return MenuManager::Instance()->objLoadingIAP->IsActiveSelf(); }

  Object watcher;
  std::vector<IAP_Product> granted;
  std::vector<bool> readyInMenu;
};

TEST_F(AppStore, TheStoreIsReadyWhileTheMenuIsLoadedAndItsPricesReplaceTheCatalogues) {
  // Starts the game without playing on, so that the next line still reads the catalogue's text.
  Game();
  EXPECT_EQ(Glue().Localized("brw_coin1"), "$0.99") << "before the store is ready";
  Play("until FormMenu\nwait 0.5");
  EXPECT_EQ(readyInMenu, std::vector<bool>{true});
  EXPECT_TRUE(Glue().isLocalized);
  EXPECT_EQ(Glue().Localized("brw_coin1"), "US$0.99");
  EXPECT_EQ(Glue().Localized("brw_vipweekly"), "US$4.99");
  EXPECT_EQ(Glue().Localized("brw_nothing"), "");
  EXPECT_FALSE(Glue().subInformation);
}

// Every row of the catalogue can be bought, cancelled and restored, and each is granted once, as itself.
TEST_F(AppStore, EveryProductIsGrantedOnceWhenConfirmedAndNeverWhenCancelledOrRestored) {
  Play("until FormMenu\nwait 0.5");
  const std::vector<CC_IAP::IdProduct> catalogue = Glue().idProductIAP;
  ASSERT_EQ(catalogue.size(), 53u);
  std::set<std::string> names;
  for (const CC_IAP::IdProduct& row : catalogue) {
    SCOPED_TRACE(row.idProd);
    names.insert(row.idProd);
    // The name in each row has to spell a value of the enum, because the result is dereferenced at
    // once.
    const IAP_Product product = *ParseEnum<IAP_Product>(row.idProd);

    Buy(product);
    Play("until Store/cancel 2");
    EXPECT_TRUE(Waiting());
    // Cancelling comes first in each round. The next purchase then shows that the glue is free
    // again, and a grant made by the cancelled one would leave two entries in the list compared
    // below.
    Play("tap Store/cancel\nwait 0.2\nexpect open lacks Store");
    EXPECT_FALSE(Waiting());
    EXPECT_FALSE(CC_Interface::current->IsPurchasing());

    Buy(product);
    Play("until Store/confirm 2\ntap Store/confirm\nwait 0.8\nexpect open lacks Store");
    EXPECT_FALSE(Waiting());
    ASSERT_EQ(granted, std::vector<IAP_Product>{product});
    // The glue keeps the amount and the currency apart: a row priced "US$4.99" goes with a `price`
    // of "4.99" and a `currencyCode` of "USD".
    EXPECT_EQ("US$" + Glue().price, row.price);
    EXPECT_EQ(Glue().currencyCode, "USD");
    EXPECT_FALSE(Glue().transactionID.empty());

    CC_Interface::current->RestorePurchase();
    Play("wait 0.2");
    EXPECT_EQ(granted.size(), 1u);
    granted.clear();
  }
  EXPECT_EQ(names.size(), 53u) << "each product has one row";
  EXPECT_FALSE(names.contains("None"));
}

TEST_F(AppStore, TheSubscriptionLastsItsWeekAcrossLaunchesAndARestoreGivesItBack) {
  Play("until FormMenu\nwait 0.5");
  Buy(IAP_Product::brw_vipweekly);
  Play("tap Store/confirm\nwait 0.8");
  ASSERT_TRUE(Glue().subInformation);
  const DateTime expires = Glue().subInformation->expireDate;
  // Both sides are in seconds. The margin of 5 covers the time played since the purchase.
  EXPECT_NEAR(Glue().subInformation->remainingTime, StandInStore::kSubscriptionDays * 86400, 5);

  // Held, it cannot be bought a second time: the sheet says until when, and offers only to go back.
  Buy(IAP_Product::brw_vipweekly);
  Play("until Store/cancel 2");
  // `Play` would end the test at a failing line, so the refused tap goes through `ErrorOf`.
  EXPECT_NE(ErrorOf("tap Store/confirm"), "");
  Play("tap Store/cancel\nwait 0.2");
  EXPECT_EQ(granted.size(), 1u);

  Game().Restart(3 * 86400);
  Play("until FormMenu\nwait 0.5");
  ASSERT_TRUE(Glue().subInformation) << "a later launch finds it held";
  // The same date after three days away shows that the term runs from the purchase and not from
  // the launch.
  EXPECT_EQ(Glue().subInformation->expireDate, expires);
  // Emptied by hand, so that the check below can pass only if the restore fills it again.
  Glue().subInformation.reset();
  CC_Interface::current->RestorePurchase();
  Play("wait 0.2");
  EXPECT_TRUE(Glue().subInformation) << "a restore gives it back";

  // With the three days of the restart this makes eight since the purchase, one more than the
  // week.
  Clock::Skip(5 * 86400);
  Play("wait 0.1");
  EXPECT_FALSE(Glue().subInformation) << "its week is over";
  CC_Interface::current->RestorePurchase();
  Play("wait 0.2");
  EXPECT_FALSE(Glue().subInformation);
  // Neither the restores nor the relaunch went through the grant: the one entry is the purchase.
  EXPECT_EQ(granted.size(), 1u);
}

TEST_F(AppStore, TheFirstGlueStaysCurrentAndFinishesItsPurchaseWhenTheMenuIsEnteredAgain) {
  Play("until FormMenu\nwait 0.5");
  const CC_IAP* first = CC_IAP::current;
  Buy(IAP_Product::brw_god);
  // The scene is loaded while the purchase still waits for its answer, which is given only after
  // the menu is back.
  Scene::LoadAsync("Menu");
  // The wait gives the load time to happen, as the `FormMenu` of the old menu could otherwise
  // satisfy `until`.
  Play("wait 1.5\nuntil FormMenu");
  EXPECT_EQ(CC_IAP::current.Get(), first);
  // A glue that came with the second menu must not remain beside the first.
  EXPECT_EQ(Scene::FindAll<CC_IAP>().size(), 1u);
  EXPECT_TRUE(Glue().isLocalized) << "the prices are kept";
  Play("tap Store/confirm\nwait 0.8");
  EXPECT_EQ(granted, std::vector<IAP_Product>{IAP_Product::brw_god});
  EXPECT_EQ(readyInMenu.size(), 1u) << "the store was started once";
}

TEST_F(AppStore, APurchaseInBattleShowsAndHidesTheBattlesCover) {
  Play("battle story level=1\nwait 0.5");
  Buy(IAP_Product::brw_challengechance1);
  const Ref<GameObject> cover = GameManager::Instance()->objLoadingIAP;
  ASSERT_TRUE(cover);
  EXPECT_TRUE(cover->IsActiveSelf());
  Play("tap Store/confirm\nwait 0.8");
  EXPECT_FALSE(cover->IsActiveSelf());
  EXPECT_EQ(granted, std::vector<IAP_Product>{IAP_Product::brw_challengechance1});
}

/// A store whose readiness and price list the test sets.
struct ListedStore : StoreService {
  void Init(std::vector<std::string> productIds) override { ids = std::move(productIds); }
  bool IsReady() const override { return ready; }
  const std::vector<StoreProduct>& Products() const override { return products; }
  void Purchase(const std::string&, StoreProductType) override {}
  void Restore() override {}
  std::optional<StoreSubscription> Subscription(const std::string&) const override { return std::nullopt; }

  std::vector<std::string> ids;
  bool ready = false;
  std::vector<StoreProduct> products;
};

TEST(AppStoreGlue, PricesComeFromTheStoreOnceItIsReadyAndOnlyForTheProductsItSells) {
  Engine engine;
  auto owned = std::make_unique<ListedStore>();
  // Taken before the pointer is moved away, so that the test can go on changing the store that the
  // service now owns.
  ListedStore& store = *owned;
  UseStoreService(std::move(owned));
  CC_IAP& glue = GameObject::Create("Store").Add<CC_IAP>();
  // The glue hands its product ids to the store in this first frame; until then `ids` is empty.
  engine.Tick();
  ASSERT_EQ(store.ids.size(), 53u);
  EXPECT_EQ(store.ids.front(), glue.idProductIAP.front().idAndroid);
  // The store lists each product under the name that the game gives it, the weekly subscription as "brw_vipweekly".
  for (const CC_IAP::IdProduct& row : glue.idProductIAP) EXPECT_EQ(row.idAndroid, row.idProd);
  EXPECT_EQ(store.ids.back(), "brw_vipweekly");

  // Every product but one, and one of them with no price text of its own.
  for (const std::string& id : store.ids) {
    if (id == "brw_noel") continue;
    store.products.push_back({.id = id, .localizedPrice = id == "brw_coin2" ? "" : "1,00 €"});
  }
  EXPECT_EQ(glue.Localized("brw_coin1"), "$0.99") << "not ready: the catalogue's text";
  store.ready = true;
  EXPECT_EQ(glue.Localized("brw_coin1"), "$0.99") << "a text that is found asks for nothing";
  // This lookup is what fetches the list, so the order matters: "brw_coin1" reads "$0.99" before
  // it and "1,00 €" after it.
  EXPECT_EQ(glue.Localized("brw_nothing"), "") << "an unknown name asks for the prices";
  EXPECT_EQ(glue.Localized("brw_coin1"), "1,00 €");
  // A listed product with an empty price text keeps the catalogue's text, as does one that is not
  // listed.
  EXPECT_EQ(glue.Localized("brw_coin2"), "$1.99");
  EXPECT_EQ(glue.Localized("brw_noel"), "$9.99");
  EXPECT_FALSE(glue.isLocalized) << "the store does not sell the winter pack";
  // All 53 rows but "brw_noel". "brw_coin2" counts, though its text did not change.
  EXPECT_EQ(std::ranges::count_if(glue.idProductIAP, [](const auto& row) { return row.isLocalized; }), 52);
}

}  // namespace
}  // namespace brawlora
