// Every screen that the main menu leads to, reached by touches and left again by its own button, in the usual and in
// the review presentation. A road that breaks (a button hidden, covered or leading nowhere, a screen that cannot be
// closed, or one that leaves the menu unusable behind it) fails here with the road's name.
#include <string>
#include <vector>

#include "foundation/fighters/roster.h"
#include "foundation/platform/cc_interface.h"
#include "foundation/player/data_cache.h"
#include "menus/main/form_menu.h"
#include "menus/menu_manager.h"
#include "tests/support/play_test.h"

namespace brawlora {
namespace {

struct Road {
  /// The touches from the main menu, one a line, ending on the screen that is checked.
  std::string there;
  /// The screens open at the end of `there`, besides the menu.
  std::vector<std::string> open;
  /// The touches that lead back to the bare main menu.
  std::string back;
};

class MainMenuRoads : public PlayTest {
 protected:
  MainMenuRoads() {
    // Far enough for the daily challenge and the gift codes; the day's calendar gift and challenge already taken.
    options.set = {"keyTutorialInGame=int:1", "keyTutorialUpgrade=int:1", "keyIsPlayedChallenge=int:1",
                   "keyResetDay=int:4",       "levelStoryMax_=int:20",    "keyIsRemoveAds=int:1",
                   "keyNamePlayer=text:Mira"};
  }

  void Walk(const std::vector<Road>& roads) {
    for (const Road& road : roads) {
      SCOPED_TRACE(road.there);
      Play(road.there + "\nwait 0.7");
      for (const std::string& screen : road.open) Play("expect open has " + screen);
      Play(road.back + "\nwait 0.7\nuntil FormMenu/_OnClickPlay 5");
      EXPECT_EQ(Play("screen")["open"].Dump(), R"(["FormMenu"])");
    }
  }

  const std::string kToTheLobby =
      "tap FormMenu/_OnClickPlay\nuntil FormSelectMode/_OnClickPvp\ntap FormSelectMode/_OnClickPvp\n"
      "until FormPvP/_OnClickProfile";
  const std::string kOutOfTheLobby = "\nwait 0.7\ntap FormPvP/Close\nwait 0.7\ntap FormSelectMode/_OnClickClose";

  /// From the pack list's entry to the screen it opens, and back by that screen's close and the list's.
  static Road ThroughThePackList(const std::string& entry, const std::string& screen, const std::string& close) {
    return {"tap FormMenu/_OnClickPack\nuntil FormSelectPack/" + entry + "\ntap FormSelectPack/" + entry,
            {"FormSelectPack", screen},
            "tap " + screen + "/" + close + "\nwait 0.7\ntap FormSelectPack/Close"};
  }

  static void TurnOnTheReviewPresentation() {
    CC_Interface::current->isForReview = true;
    DataCache::GetDataChar();
    MenuManager::Instance()->formMenu->Init();
  }
};

TEST_F(MainMenuRoads, EveryScreenOfTheUsualMenuOpensAndCloses) {
  Play("until FormMenu\nwait 4.5");
  Walk({
      {"tap FormMenu/_OnClickPlay", {"FormSelectMode"}, "tap FormSelectMode/_OnClickClose"},
      {"tap FormMenu/_OnClickHero", {"FormHero"}, "tap FormHero/_OnClickBack"},
      {"tap FormMenu/_OnClickShop", {"FormShop"}, "tap FormShop/Close"},
      ThroughThePackList("_OnClickPack:1", "UIPack", "_CloseClick"),
      ThroughThePackList("_OnClickSub", "UISubcription", "_CloseClick"),
      {"tap FormMenu/_OnClickFreeCoin", {"FormFreeCoin"}, "tap FormFreeCoin/Close"},
      {"tap FormMenu/_OnClickFreeCoin\nuntil FormFreeCoin/_OnClickLuckyWheel\ntap FormFreeCoin/_OnClickLuckyWheel",
       {"FormLuckyWheel"},
       "tap FormLuckyWheel/Close"},
      {"tap FormMenu/_OnClickLuckyWheel", {"FormLuckyWheel"}, "tap FormLuckyWheel/Close"},
      // The calendar, once closed, offers the weekly subscription.
      {"tap FormMenu/_OnClickDailyGift",
       {"FormDailyGift"},
       "tap FormDailyGift/Close\nuntil UISubcription/_CloseClick 3\ntap UISubcription/_CloseClick"},
      {"tap FormMenu/_OnClickWatchAds", {"FormWatchAds"}, "tap FormWatchAds/Close"},
      {"tap FormMenu/_OnClickSetting", {"FormSetting"}, "tap FormSetting/Close"},
      {"tap FormMenu/_OnClickBattlePass", {"FormBattlePass"}, "tap FormBattlePass/Close"},
      {"tap FormMenu/_OnClickOpenSubscription", {"UISubcription"}, "tap UISubcription/_CloseClick"},
      {"tap FormMenu/_OnClickOpenSoulManager\nuntil FormSoulManager/OnSelectTab:1\ntap FormSoulManager/OnSelectTab:1",
       {"FormSoulManager", "FormDailyDeals"},
       "tap FormSoulManager/_OnClickBack"},
      {"tap FormMenu/_OnClickOpenFlashSale", {"FormFlashSale"}, "tap FormFlashSale/Close"},
      {"tap FormMenu/_OnClickOpenDailyChallenge", {"PopupDaillyChallenge"}, "tap PopupDaillyChallenge/_OnClickClose"},
      // The PvP-coin shop and the profile with its two pickers, by way of the PvP lobby.
      {kToTheLobby + "\ntap FormPvP/_OnClickShop",
       {"FormPvP", "FormShopPvp"},
       "tap FormShopPvp/Close" + kOutOfTheLobby},
      {kToTheLobby + "\ntap FormPvP/_OnClickProfile\nuntil PopupChangeInforUser/_OnClickOpenAvatar\n"
                     "tap PopupChangeInforUser/_OnClickOpenAvatar",
       {"FormPvP", "PopupChangeInforUser", "PopupSelectAvatar"},
       "tap PopupSelectAvatar/Close\nwait 0.7\ntap PopupChangeInforUser/Close" + kOutOfTheLobby},
      {kToTheLobby + "\ntap FormPvP/_OnClickProfile\nuntil PopupChangeInforUser/_OnClickOpenNational\n"
                     "tap PopupChangeInforUser/_OnClickOpenNational",
       {"FormPvP", "PopupChangeInforUser", "PopupSelectNational"},
       "tap PopupSelectNational/Close\nwait 0.7\ntap PopupChangeInforUser/Close" + kOutOfTheLobby},
  });
}

TEST_F(MainMenuRoads, EveryScreenOfTheReviewMenuOpensAndCloses) {
  Play("until FormMenu\nwait 1.5");
  TurnOnTheReviewPresentation();
  // The raid-boss buttons come a few seconds after the menu has opened.
  Play("until FormMenu/_OnClickOpenDailyRaidBoss:2 6");
  Walk({
      {"tap FormMenu/_OnClickPlay", {"FormTowerMode"}, "tap FormTowerMode/_OnClickBack"},
      {"tap FormMenu/_OnClickHero", {"FormHero"}, "tap FormHero/_OnClickBack"},
      {"tap FormMenu/_OnClickShop", {"FormShop"}, "tap FormShop/Close"},
      ThroughThePackList("_OnClickPack:1", "UIPack", "_CloseClick"),
      ThroughThePackList("_OnClickMember", "FormDragonMemberHuman", "Close"),
      ThroughThePackList("_OnClickVip", "FormPackVipPvp", "Close"),
      {"tap FormMenu/_OnClickDailyGift", {"FormDailyGift"}, "tap FormDailyGift/Close"},
      {"tap FormMenu/_OnClickSetting", {"FormSetting"}, "tap FormSetting/Close"},
      {"tap FormMenu/_OnClickOpenSubscription", {"UISubcription"}, "tap UISubcription/_CloseClick"},
      {"tap FormMenu/_OnClickOpenSoulManager\nuntil FormSoulManager/OnSelectTab:1\ntap FormSoulManager/OnSelectTab:1",
       {"FormSoulManager", "FormDailyDeals"},
       "tap FormSoulManager/_OnClickBack"},
      {"tap FormMenu/_OnClickFlashSaleReview", {"FormFlashSaleReview"}, "tap FormFlashSaleReview/Close"},
      {"tap FormMenu/_OnClickOpenDailyRaidBoss:1", {"PopupDaillyChallenge"}, "tap PopupDaillyChallenge/_OnClickClose"},
      {"tap FormMenu/_OnClickOpenDailyRaidBoss:2", {"PopupDaillyChallenge"}, "tap PopupDaillyChallenge/_OnClickClose"},
  });
  // The hero screen's row of tiles shows the review presentation's own heroes.
  Play("tap FormMenu/_OnClickHero\nuntil FormHero/_OnClickBack\nwait 0.7");
  const std::string texts = Play("screen")["texts"].Dump();
  EXPECT_NE(texts.find('"' + Roster::Get().Human(0).name + '"'), std::string::npos) << texts;
  EXPECT_EQ(texts.find('"' + Roster::Get().Hero(0).name + '"'), std::string::npos) << texts;
}

}  // namespace
}  // namespace brawlora
