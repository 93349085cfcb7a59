// The review presentation's roads, by touches from its main menu and with the configuration served as in the field:
// the tower and its straight way into the fight, the hero screen, the soul manager's five tabs, the raid bosses'
// bought entries and the VIP pack from the pack list.
#include <fmt/core.h>

#include "foundation/platform/presentation.h"
#include "foundation/player/variable_system.h"
#include "menus/menu_manager.h"
#include "menus/system/form_loading.h"
#include "modes/daily_challenge/daily_challenge_data.h"
#include "modes/select/form_select_hero_story.h"
#include "modes/select/form_vs.h"
#include "tests/support/play_test.h"

namespace brawlora {
namespace {

class ReviewRoads : public PlayTest {
 protected:
  ReviewRoads() {
    options.server = true;
    // Which switch counts depends on the version; both say the same here.
    options.remote = {"Adr_OnModeFake_NewVersion=true", "isChangeModeFake_OldVersion=true"};
    options.set = {"keyTutorialInGame=int:1", "keyTutorialUpgrade=int:1", "keyIsPlayedChallenge=int:1",
                   "keyNamePlayer=text:Mira", "Coins=int:100000"};
  }

  /// The main menu once the served configuration has turned the presentation over and rebuilt it.
  void ToTheMenu() {
    ASSERT_TRUE(Game().WaitUntil([] { return IsForReview(); }, 10));
    Play("until FormMenu/_OnClickPlay 10\nwait 1.5");
  }

  static MenuManager& Menu() { return *MenuManager::Instance(); }
};

TEST_F(ReviewRoads, PlayLeadsThroughTheTowerAndThePickStraightIntoTheFight) {
  ToTheMenu();
  Play(R"(tap FormMenu/_OnClickPlay
          until FormTowerMode
          wait 0.6
          tap FormTowerMode/_OnClickJoinNow
          until FormSelectHeroStory
          wait 0.6)");
  EXPECT_EQ(VariableSystem::gameMode, GameMode::PowerChallenge);
  // The strongest hero is sent, and there is no way back from the pick.
  EXPECT_FALSE(Game().Do("until FormSelectHeroStory/_OnClickClose 0.1")["ok"].AsBool());
  Play("tap FormSelectHeroStory/_OnClickPlay\nwait 0.3");
  EXPECT_TRUE(Menu().formLoading->isOpened);
  EXPECT_FALSE(Menu().formVS->isOpened);
  Play("until PopupSelectItem 20");
}

TEST_F(ReviewRoads, TheHeroesTheSoulTabsAndTheVipPackAreReachedAndLeft) {
  ToTheMenu();
  Play(R"(tap FormMenu/_OnClickHero
          until FormHero
          wait 0.6
          tap FormHero/_OnClickBack
          until FormMenu/_OnClickOpenSoulManager 2
          tap FormMenu/_OnClickOpenSoulManager
          until FormShopSoul
          wait 0.6)");
  for (const auto& [tab, screen] : {std::pair{1, "FormDailyDeals"},
                                    {2, "FormFreeSoul"},
                                    {3, "FormMergeSoul"},
                                    {4, "FormSplitSouls"},
                                    {0, "FormShopSoul"}}) {
    Play(fmt::format("tap FormSoulManager/OnSelectTab:{}\nuntil {}\nwait 0.4", tab, screen));
  }
  Play(R"(tap FormSoulManager/_OnClickBack
          until FormMenu/_OnClickPack 2
          tap FormMenu/_OnClickPack
          until FormSelectPack
          wait 0.6
          tap FormSelectPack/_OnClickVip
          until FormPackVipPvp
          wait 0.6
          until FormPackVipPvp/_OnClickBuyVip 1)");
}

TEST_F(ReviewRoads, EachRaidBossIsBoughtIntoThePick) {
  ToTheMenu();
  for (const int boss : {1, 2}) {
    Play(fmt::format(R"(until FormMenu/_OnClickOpenDailyRaidBoss:{0} 6
                        tap FormMenu/_OnClickOpenDailyRaidBoss:{0}
                        until PopupDaillyChallenge
                        wait 0.8)",
                     boss));
    EXPECT_FALSE(DailyChallengeData::IsFree) << "the review presentation sells every entry";
    PayAtTheStore("PopupDaillyChallenge/_OnBuyIAP");
    Play("until FormSelectHeroStory 3\nwait 0.6");
    EXPECT_EQ(VariableSystem::gameMode, GameMode::Challenge);
    EXPECT_EQ(VariableSystem::IdPlayRaidBoss, boss);
    if (boss == 1) Play("restart\nuntil FormMenu/_OnClickPlay 10\nwait 1.5");
  }
}

}  // namespace
}  // namespace brawlora
