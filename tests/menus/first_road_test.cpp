// The road of a new player, by touches alone, from an empty data folder: the first fight's lesson, the first win,
// home, the upgrade lesson, the second level chosen and won, a loss with the revive offer declined, a retry, and a
// restart that keeps it all.
#include "battle/match/game_manager.h"
#include "engine/scene/scene.h"
#include "engine/services/store.h"
#include "foundation/player/data_cache.h"
#include "foundation/player/variable_system.h"
#include "menus/menu_manager.h"
#include "menus/tutorials/form_tutorial_in_game.h"
#include "menus/tutorials/form_tutorial_upgrade.h"
#include "modes/results/form_lose.h"
#include "tests/menus/menu_roads.h"
#include "tests/support/play_test.h"

namespace brawlora {
namespace {

class FirstRoadSlow : public PlayTest {
 protected:
  static FormTutorialInGame& Lesson() { return *GameManager::Instance()->formTutorial; }
  void AtStep(int step) {
    ASSERT_TRUE(Game().WaitUntil([step] { return Lesson().indexTut == step; }, 10)) << "at " << Lesson().indexTut;
  }
  /// Presses until the lesson leaves the step, a few at most.
  void PressUntilPast(const std::string& button, int step) {
    for (int press = 0; press < 12 && Lesson().indexTut == step; ++press) Play("tap " + button + "\nwait 0.6");
  }
  void CloseTheHouseCard() { Play("until Ad/close 10\ntap Ad/close\nwait 1"); }
  void WinAndGoHome() {
    Play("until melee 15\nfight\nexpect won == true\nuntil FormWin 15");
    CloseTheHouseCard();
    Play("tap FormWin/_OnClickHome\nuntil FormMenu 10\nwait 1.5");
  }
};

TEST_F(FirstRoadSlow, ANewPlayerLearnsWinsRaisesAHeroLosesAndRetries) {
  // A new player has not seen the day's calendar either.
  calendarClaimedOnFirstDay = false;
  // The first fight's lesson.
  ASSERT_TRUE(Game().WaitUntil(
      [] {
        return Scene::Name() == "GamePlay" && GameManager::Instance() && GameManager::Instance()->formTutorial &&
               GameManager::Instance()->formTutorial->isTutorial;
      },
      10));
  Play("wait 0.5\ntap FormTutorialInGame/_OnClickNext");
  AtStep(1);
  Play("stick 1 0\nwait 0.5\nstick 0 0");
  AtStep(2);
  PressUntilPast("melee", 2);
  PressUntilPast("melee", 3);
  PressUntilPast("skill1", 4);
  Play("press charge\nwait 1\nrelease charge");
  AtStep(6);
  Play("tap power1");
  AtStep(7);
  Play("press block\nwait 1\nrelease block");
  AtStep(8);
  Play("tap teleport");
  AtStep(9);
  Play("tap power2");
  AtStep(10);
  Play("tap FormTutorialInGame/_OnClickNext");

  // The first win, and home, where the day's calendar opens by itself with its first gift.
  WinAndGoHome();
  Play(kTakeTheFirstCalendarGift);
  EXPECT_EQ(VariableSystem::LevelMax, 2);
  const int coinsAfterTheFirstWin = VariableSystem::Coins;
  EXPECT_GT(coinsAfterTheFirstWin, 50);

  // The upgrade lesson: recruit hero 7, raise hero 0 for free.
  Play("tap FormMenu/_OnClickHero\nuntil FormHero\nuntil FormTutorialUpgrade 3");
  FormTutorialUpgrade& upgrade = *MenuManager::Instance()->formTutorialUpgrade;
  Play(
      "tap FormTutorialUpgrade/_OnClickNext\nwait 0.4\ntap FormHero/_OnClickTile:7\nwait 0.6\ntap "
      "FormHero/_OnClickUnlock");
  Play("wait 1.3\ntap FormTutorialUpgrade/_OnClickNext\nwait 0.4\ntap FormHero/_OnClickTile:0\nwait 0.6");
  Play("tap FormHero/_OnClickUpgrade\nwait 1.5");
  for (int step = 0; step < 3 && upgrade.isTutorial; ++step) Play("tap FormTutorialUpgrade/_OnClickNext\nwait 0.4");
  EXPECT_FALSE(upgrade.isTutorial);
  EXPECT_TRUE(DataCache::arrCharData[7].isUnlock);
  EXPECT_EQ(DataCache::arrCharData[0].level, 1);
  Play("tap FormHero/_OnClickBack\nuntil FormMenu\nwait 1");

  // Level 2, chosen and won.
  Play(
      "tap FormMenu/_OnClickPlay\nuntil FormSelectMode\ntap FormSelectMode/_OnClickStoryMode\nuntil FormStory\n"
      "wait 0.5\ntap FormStory/_OnClickSelectLevel:1\nuntil FormPopupPlay\nwait 0.5\ntap FormPopupPlay/_OnClickNext\n"
      "until FormSelectHeroStory\nwait 0.5\ntap FormSelectHeroStory/_OnClickPlay");
  WinAndGoHome();
  EXPECT_EQ(VariableSystem::LevelMax, 3);

  // A loss: the hero stands still, declines the revive, and tries again.
  Play(
      "tap FormMenu/_OnClickPlay\nuntil FormSelectMode\ntap FormSelectMode/_OnClickStoryMode\nuntil FormStory\n"
      "wait 0.5\ntap FormStory/_OnClickSelectLevel:2\nuntil FormPopupPlay\nwait 0.5\ntap FormPopupPlay/_OnClickNext\n"
      "until FormSelectHeroStory\nwait 0.5\ntap FormSelectHeroStory/_OnClickPlay\nuntil melee 15");
  Play("until FormSaveMe 400\nwait 3.5\ntap FormSaveMe/CloseButton\nuntil FormLose 10");
  CloseTheHouseCard();
  Play("tap FormLose/_OnClickRetry\nuntil melee 15");
  EXPECT_EQ(VariableSystem::levelCurrent, 3);

  // Everything is kept across a restart.
  const int coins = VariableSystem::Coins, stars = VariableSystem::StarCollect;
  Play("restart 5\nuntil FormMenu 10");
  EXPECT_EQ(VariableSystem::Coins, coins);
  EXPECT_EQ(VariableSystem::StarCollect, stars);
  EXPECT_EQ(VariableSystem::LevelMax, 3);
  EXPECT_TRUE(DataCache::arrCharData[7].isUnlock);
  EXPECT_EQ(DataCache::arrCharData[0].level, 1);
}

}  // namespace
}  // namespace brawlora
