#include <gtest/gtest.h>

#include "engine/ui/label.h"
#include "foundation/player/data_cache.h"
#include "foundation/player/variable_system.h"
#include "menus/menu_manager.h"
#include "menus/popups/popup_gift_hero.h"
#include "menus/pvp_shop/form_shop_pvp.h"
#include "modes/pvp/form_pack_vip_pvp.h"
#include "tests/support/play_test.h"

namespace brawlora {
namespace {

class PvpShop : public PlayTest {
 protected:
  PvpShop() { options.set = {"keyTutorialInGame=int:1", "keyTutorialUpgrade=int:1"}; }
  /// The hero table is read as the game starts, so the balance is given afterwards.
  void OpenShop(HeroID priced, int offBy = 0) {
    Play("until FormMenu\nwait 1");
    VariableSystem::CoinPvp = priced < 0 ? 0 : PriceOf(priced) + offBy;
    Shop().Open();
    Play("wait 0.6");
  }
  static FormShopPvp& Shop() { return *MenuManager::Instance()->formShopPvp; }
  static int PriceOf(HeroID id) { return DataCache::arrCharData[static_cast<std::size_t>(id)].coinUnlock; }
  /// The slot's button, by its place in the shop.
  static std::string Buy(int place) { return "tap FormShopPvp/_OnClickBuyHero:" + std::to_string(place); }
  std::string Buttons() { return Play("screen")["buttons"].Dump(); }
};

TEST_F(PvpShop, AHeroBoughtWithTheExactBalanceIsUnlockedAndPresented) {
  // Hero 57 is the third of the shop, and costs what is on its slot.
  OpenShop(57);
  Play("clean");
  ASSERT_FALSE(DataCache::arrCharData[57].isUnlock);
  Play(Buy(2) + "\nwait 0.6");
  EXPECT_TRUE(DataCache::arrCharData[57].isUnlock);
  EXPECT_EQ(VariableSystem::CoinPvp, 0);
  EXPECT_TRUE(MenuManager::Instance()->formGiftHero->isOpened);
  EXPECT_EQ(MenuManager::Instance()->formGiftHero->ID, 10);
  // Closing the presentation puts the heroes still for sale back on the shelf.
  Play("tap PopupGiftHero/Close\nwait 0.6");
  const std::string buttons = Buttons();
  EXPECT_NE(buttons.find("_OnClickBuyHero:0"), std::string::npos) << buttons;
  EXPECT_EQ(buttons.find("_OnClickBuyHero:2"), std::string::npos) << buttons;
}

// A hero that the presentation has no picture for is bought without one, and the shelf stays as it was.
TEST_F(PvpShop, AHeroWithNoPresentationLeavesTheOtherSlotsOnSale) {
  constexpr HeroID kUnpresented = 60;
  Play("until FormMenu\nwait 1");
  CharacterData& hero = DataCache::arrCharData[kUnpresented];
  hero.typeUnlock = TypeUnlock::CoinPvp;
  hero.coinUnlock = 300;
  ASSERT_FALSE(hero.isUnlock);
  OpenShop(kUnpresented);
  // It sorts between hero 59, the fifth, and the VIP heroes.
  Play(Buy(5) + "\nwait 0.6");
  EXPECT_TRUE(hero.isUnlock);
  EXPECT_EQ(VariableSystem::CoinPvp, 0);
  EXPECT_FALSE(MenuManager::Instance()->formGiftHero->isOpened);
  const std::string buttons = Buttons();
  EXPECT_NE(buttons.find("_OnClickBuyHero:0"), std::string::npos) << buttons;
  EXPECT_EQ(buttons.find("_OnClickBuyHero:5"), std::string::npos) << buttons;
}

TEST_F(PvpShop, TooFewCoinsOrNoVipPackBuyNothing) {
  OpenShop(55, -1);
  Play(Buy(0) + "\nwait 0.3");
  EXPECT_FALSE(DataCache::arrCharData[55].isUnlock);
  EXPECT_EQ(VariableSystem::CoinPvp, PriceOf(55) - 1);
  EXPECT_TRUE(MenuManager::Instance()->objPopupNoCoinPvp->IsActiveSelf());
  MenuManager::Instance()->objPopupNoCoinPvp->SetActive(false);

  // The VIP heroes ask for the pack even of a player who could pay.
  VariableSystem::CoinPvp = 100000;
  Play(Buy(6) + "\nwait 0.3");
  EXPECT_FALSE(DataCache::arrCharData[65].isUnlock);
  EXPECT_TRUE(Shop().objNotVip->IsActiveSelf());
  EXPECT_EQ(VariableSystem::CoinPvp, 100000);
}

// Bought from the shop's notice, the pack hides the notice and the shop's items, which come back for sale with the
// pack's screen closing.
TEST_F(PvpShop, ThePackBoughtFromTheNoticeOpensTheVipHeroes) {
  OpenShop(65, 1000);
  Play(Buy(6) + "\nwait 0.3\ntap FormShopPvp/_OnClickBecomeVip\nuntil FormPackVipPvp");
  MenuManager::Instance()->formPackVip->CallbackSuccessBuyVip();
  EXPECT_FALSE(Shop().objNotVip->IsActiveSelf());
  EXPECT_FALSE(ErrorOf(Buy(6)).empty()) << "the items are hidden while the pack's screen is open";
  Play("until PopupGetCoinPvp\nwait 0.6\ntap PopupGetCoinPvp/Close\nwait 0.3\ntap FormPackVipPvp/Close\nwait 0.6");
  Play(Buy(6) + "\nwait 0.3");
  EXPECT_TRUE(DataCache::arrCharData[65].isUnlock);
}

TEST_F(PvpShop, WhenEveryHeroIsOwnedOnlyTheComingSoonCardIsLeft) {
  OpenShop(-1);
  for (auto& hero : DataCache::arrCharData) {
    if (hero.typeUnlock == TypeUnlock::CoinPvp) hero.isUnlock = true;
  }
  Shop()._Init();
  Play("wait 0.3");
  const std::string buttons = Play("screen")["buttons"].Dump();
  EXPECT_EQ(buttons.find("_OnClickBuyHero"), std::string::npos) << buttons;
  EXPECT_NE(Play("screen")["texts"].Dump().find("COMING SOON"), std::string::npos);
}

}  // namespace
}  // namespace brawlora
