// A climb of the tower by touches, from the main menu: eleven floors with their item picks and a second item for a
// video, the fall and its result, then on the next day a run that resumes from floor 10 with the items and the gift
// of the floors below, and home. What each floor paid and what the store keeps are checked on the way.
#include <fmt/core.h>

#include "battle/fighters/enemy/enemy_controller.h"
#include "battle/fighters/hero/char_controller.h"
#include "battle/match/game_manager.h"
#include "engine/scene/scene.h"
#include "engine/services/store.h"
#include "foundation/platform/cc_interface.h"
#include "foundation/platform/links.h"
#include "foundation/player/data_cache.h"
#include "foundation/player/key_data.h"
#include "foundation/player/variable_system.h"
#include "modes/tower/data_tower_mode.h"
#include "modes/tower/popup_more_item.h"
#include "modes/tower/popup_select_item.h"
#include "tests/support/play_test.h"

namespace brawlora {
namespace {

constexpr int kSecondsADay = 24 * 60 * 60;

class TowerRoad : public PlayTest {
 protected:
  TowerRoad() { options.set = {"keyTutorialInGame=int:1", "keyNamePlayer=text:Mira"}; }

  static GameManager& Match() { return *GameManager::Instance(); }
  static DataTowerMode& Tower() { return *DataTowerMode::Instance(); }

  /// Takes the first item of an offer, and the second for a video if asked; then waits for the floor's fight.
  void StartFloor(bool secondForVideo) {
    ASSERT_TRUE(Game().WaitUntil(
        [] { return Match().IsMatchRunning() || (Match().popupSelectItem->isOpened && !Match().isEndMatch); }, 20));
    if (Match().popupSelectItem->isOpened) {
      ++offers;
      Play("wait 0.5\ntap PopupSelectItem/_OnClickSelectItems:0\ntap PopupSelectItem/_OnClickGet\nuntil PopupMoreItem");
      if (secondForVideo) Play("tap PopupMoreItem/_OnClickWatchAds\nuntil Ad/close 10\nwait 6\ntap Ad/close");
      Play("wait 0.3\ntap PopupMoreItem/_OnClickFight");
    }
    ASSERT_TRUE(Game().WaitUntil([] { return Match().IsMatchRunning(); }, 10));
  }

  /// The fight itself is the battle's: its last blow is struck here, and what the floor pays is noted.
  void WinFloor() {
    paid += Tower().coinInFloors;
    Match().enemyController->TakeDamage({.damage = Match().enemyController->Hp + 1, .timeDesEffHit = 0.1f});
    ASSERT_TRUE(Game().WaitUntil([] { return Match().isEndMatch; }, 5));
  }

  /// Lets the hero fall, declines the revive and waits for the result.
  void Fall() {
    Match().charController->TakeDamage({.damage = Match().charController->Hp + 1, .timeDesEffHit = 0.1f});
    Play("until FormSaveMe 10\nwait 3.3\ntap FormSaveMe/CloseButton\nuntil FormResultPowerChallenge 15\nwait 0.6");
  }

  int paid = 0;
  int offers = 0;
};

TEST_F(TowerRoad, ElevenFloorsWithItemsAFallAndAResumeFromTheTenth) {
  Game();
  // Floor interstitials and the result's would only cover the screens; the videos are watched.
  Links().showInterstitial = [] {};
  Play(R"(until FormMenu 10
          wait 1.3
          tap FormMenu/_OnClickPlay
          until FormSelectMode
          tap FormSelectMode/_OnClickPowerMode
          until FormTowerMode
          wait 0.6)");
  Play(R"(tap FormTowerMode/_OnClickJoinNow
          until FormSelectHeroStory
          wait 0.8)");
  Play(R"(tap FormSelectHeroStory/_OnClickPlay)");
  ASSERT_TRUE(Game().WaitUntil([] { return Scene::Name() == "GamePlay" && GameManager::Instance(); }, 10));
  const int coinsAtStart = VariableSystem::Coins;
  const int soulsAtStart = VariableSystem::Soul1;

  for (int floor = 1; floor <= 11; ++floor) {
    SCOPED_TRACE(floor);
    StartFloor(floor == 3);
    ASSERT_EQ(Tower().floorCurrent, floor);
    WinFloor();
  }
  StartFloor(false);
  // Items on floors 1, 3, 6 and 10, and one more for the video on floor 3.
  EXPECT_EQ(offers, 4);
  EXPECT_EQ(Tower().lstItemsCurrent.size(), 5u);
  EXPECT_EQ(Match().coinAllPC, paid);
  EXPECT_EQ(VariableSystem::Coins, coinsAtStart + paid);
  // Floors 2, 4, 6, 8 and 10 each dropped a first-tier soul.
  EXPECT_EQ(VariableSystem::Soul1, soulsAtStart + 5);
  Play(R"(expect keyFloorCurrent == 12
          expect keyFloorSaved == 12
          expect keyIndexJoinPowerMode == 1
          expect CoinPCGifted_1 == true
          expect CoinPCGifted_11 == true)");

  Fall();
  Play(R"(expect texts has "STAGE 12"
          expect texts has X5)");
  // Tomorrow the joins are free again; the tower's screen comes back by itself. That day's calendar gift counts as
  // claimed, so that the calendar does not cover it.
  Prefs().SetInt(KeyData::keyPrevDay, Prefs().GetInt(KeyData::keyPrevDay) + 1);
  Play(fmt::format("clock {}", kSecondsADay));
  Play(R"(tap FormResultPowerChallenge/_OnClickPlayMore
          until FormTowerMode 15
          wait 1.5
          expect keyIndexJoinPowerMode == 0
          tap FormTowerMode/_OnClickJoinNow
          until PopupReadyFightPCMode
          expect texts has "STAGE 10")");
  // A new visit starts from the table: only the items of floors 1, 3 and 6 go with the resumed run.
  ASSERT_EQ(Tower().lstItemsCurrent.size(), 3u);
  const int gift = Tower().coinGiftsAll;
  EXPECT_LT(gift, paid) << "floors already collected count half in the gift";
  // The floors' souls were counted once already, so each counts half: the menu's start and this screen each give some.
  ASSERT_EQ(Tower().lstGiftsInTower.size(), 1u);
  const GiftsInTower soulGift = Tower().lstGiftsInTower[0];
  EXPECT_EQ(soulGift.soulsID, SoulsID::Soul1);
  EXPECT_EQ(soulGift.giftSouls, 3);
  const int coinsBeforeResume = VariableSystem::Coins;
  const int soulsBeforeResume = VariableSystem::Soul1;
  Play(R"(tap PopupReadyFightPCMode/_OnClickFightNow
          until FormSelectHeroStory
          wait 0.8
          tap FormSelectHeroStory/_OnClickPlay)");
  ASSERT_TRUE(Game().WaitUntil([] { return Scene::Name() == "GamePlay" && GameManager::Instance(); }, 10));

  paid = gift;
  offers = 0;
  StartFloor(false);
  EXPECT_EQ(offers, 1) << "floor 10 follows floor 6 on the item schedule";
  EXPECT_EQ(VariableSystem::Coins, coinsBeforeResume + gift);
  EXPECT_EQ(VariableSystem::Soul1, soulsBeforeResume + soulGift.giftSouls);
  WinFloor();
  StartFloor(false);
  EXPECT_EQ(offers, 1);
  WinFloor();
  StartFloor(false);
  EXPECT_EQ(Match().coinAllPC, paid);
  Play("expect keyFloorCurrent == 12\nexpect keyFloorSaved == 12");

  Fall();
  Play("tap FormResultPowerChallenge/_OnClickHome\nuntil FormMenu 15\nexpect keyIndexJoinPowerMode == 1");
}

// The review presentation's Play leads straight to the tower, whose entry has no board and counts no joins, and whose
// fights have no revive: a fall goes to the result at once.
TEST_F(TowerRoad, TheReviewPresentationClimbsFromPlayToTheResult) {
  Game();
  Links().showInterstitial = [] {};
  Play("until FormMenu 10\nwait 1.3");
  CC_Interface::current->isForReview = true;
  DataCache::GetDataChar();
  Play(R"(tap FormMenu/_OnClickPlay
          until FormTowerMode
          wait 0.8
          expect texts has BRAWLORA
          expect texts lacks "TOP OF THE TOWER"
          expect open lacks FormSelectMode
          tap FormTowerMode/_OnClickJoinNow
          until FormSelectHeroStory
          wait 0.8
          tap FormSelectHeroStory/_OnClickPlay
          expect open lacks FormVS)");
  ASSERT_TRUE(Game().WaitUntil([] { return Scene::Name() == "GamePlay" && GameManager::Instance(); }, 10));
  EXPECT_EQ(VariableSystem::gameMode, GameMode::PowerChallenge);
  EXPECT_EQ(Tower().enemyID, Tower().floorDataFake[0].enemyId);
  StartFloor(false);
  WinFloor();
  StartFloor(false);
  EXPECT_EQ(Tower().enemyID, Tower().floorDataFake[1].enemyId);
  Match().charController->TakeDamage({.damage = Match().charController->Hp + 1, .timeDesEffHit = 0.1f});
  Play(R"(until FormResultPowerChallenge 15
          wait 0.6
          expect open lacks FormSaveMe
          expect texts has "STAGE 2"
          expect keyIndexJoinPowerMode == 0
          tap FormResultPowerChallenge/_OnClickHome
          until FormMenu 15)");
  EXPECT_FALSE(GameManager::Instance());
}

}  // namespace
}  // namespace brawlora
