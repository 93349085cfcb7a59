// The tower's screens: the daily joins, the items handed out when a run resumes, the picker before each floor and
// the result of a run.
#include <algorithm>

#include "engine/scene/game_object.h"
#include "engine/ui/label.h"
#include "foundation/fighters/fighter_figure.h"
#include "foundation/platform/cc_interface.h"
#include "foundation/platform/links.h"
#include "foundation/player/variable_system.h"
#include "menus/menu_manager.h"
#include "menus/profile/popup_create_name.h"
#include "modes/select/form_select_hero_story.h"
#include "modes/select/hero_looks.h"
#include "modes/souls/form_shop_special.h"
#include "modes/tower/data_tower_mode.h"
#include "modes/tower/form_result_power_challenge.h"
#include "modes/tower/form_tower_mode.h"
#include "modes/tower/popup_more_item.h"
#include "modes/tower/popup_ready_fight_pc_mode.h"
#include "modes/tower/popup_select_item.h"
#include "online/leaderboards/form_leaderboard_power_mode.h"
#include "tests/battle/match_fixture.h"

namespace brawlora {
namespace {

MenuManager& Menu() { return *MenuManager::Instance(); }
// The run's floor, handed out items, pool and odds live in this one object, which the tests write
// by hand and the popups read.
DataTowerMode& Tower() { return *DataTowerMode::Instance(); }

// Relies on the order of the enum: whatever stands at or before RegenHPLv3 counts as a heal, so an
// item inserted there would too.
bool IsHeal(ItemPCMode item) { return item <= ItemPCMode::RegenHPLv3; }

class TowerScreens : public PlayTest {
 protected:
  // The stored name keeps the name popup from getting in the way of the other tests.
  TowerScreens() { options.set = {"keyTutorialInGame=int:1", "keyNamePlayer=text:Mira"}; }

  void OpenTower() {
    Play(R"(until FormMenu 10
            wait 1.3
            tap FormMenu/_OnClickPlay
            until FormSelectMode
            tap FormSelectMode/_OnClickPowerMode
            until FormTowerMode
            wait 0.6)");
  }
};

TEST_F(TowerScreens, AnUnnamedPlayerIsAskedForANameFirstAndThenTheStageBoardLoads) {
  // Replaces the whole list rather than adding to it, which drops the name set by the fixture.
  options.set = {"keyTutorialInGame=int:1"};
  OpenTower();
  ASSERT_TRUE(Menu().popupCreateName->isOpened);
  EXPECT_FALSE(Menu().formLeaderboardPowerMode->isLoaded);
  Play("tap PopupCreateName/_OnClickCreateName\nwait 0.6");
  EXPECT_FALSE(Menu().popupCreateName->isOpened);
  EXPECT_FALSE(Prefs().GetString("keyNamePlayer").empty());
  // The board's request is on its way, and its leader will be written on this screen.
  EXPECT_TRUE(Menu().formLeaderboardPowerMode->isLoaded || Menu().formLeaderboardPowerMode->txtName);
}

TEST_F(TowerScreens, TheFirstJoinIsFreeTheNextTwoAreBoughtAndThenTheTowerWaitsForTomorrow) {
  OpenTower();
  std::string asked;
  // Stands in for the store: it notes the product and returns true, but no payment follows. It
  // writes to a local of this test through a reference.
  Links().purchase = [&asked](const std::string& product) {
    asked = product;
    return true;
  };
  // The label carries its own quotes because it is pasted into a script line. An empty product
  // means that the tap must not ask for a purchase.
  struct Row {
    int joinsUsed;
    const char* label;
    const char* product;
  };
  // A bought join's button tells its price on a second line.
  for (const Row& row :
       {Row{1, "\"TRY AGAIN\\nUS$0.99\"", "brw_challengechance1"},
        Row{2, "\"TRY AGAIN\\nUS$1.99\"", "brw_challengechance2"}, Row{3, "\"COME BACK TOMORROW\"", ""}}) {
    SCOPED_TRACE(row.joinsUsed);
    VariableSystem::IndexJoinPowerMode = row.joinsUsed;
    VariableSystem::IsCanPlayPowerMode = row.joinsUsed < 3;
    // Redraws the open form from the two statics just written.
    Menu().formTowerMode->_Init();
    Play(std::string("expect texts has ") + row.label);
    // Clears the last row's product, so the empty one expected on the third row proves that
    // nothing was asked for.
    asked.clear();
    Play("tap FormTowerMode/_OnClickJoinNow");
    EXPECT_EQ(asked, row.product);
    EXPECT_EQ(VariableSystem::IndexJoinPowerMode, row.joinsUsed) << "a join is counted only once it is paid for";
    // Reports the purchase as failed before the next row asks for another. The last row started
    // none, so it has nothing to end.
    if (*row.product) CC_Interface::current->PurchaseErrorCallBack();
  }

  // The store's grant of the second bought join starts the run and closes the day.
  VariableSystem::IndexJoinPowerMode = 2;
  VariableSystem::IsCanPlayPowerMode = true;
  // Called directly, as if the payment had gone through: the count goes from 2 to 3, and with 3
  // used no join is left.
  Menu().formTowerMode->OnJoinPlay();
  EXPECT_EQ(VariableSystem::IndexJoinPowerMode, 3);
  EXPECT_FALSE(VariableSystem::IsCanPlayPowerMode);
  Play("until FormSelectHeroStory\nexpect keyFloorCurrent == 1");
  Menu().formSelectHeroStory->Close();
  Menu().formTowerMode->Open();
  Play("wait 0.6\nexpect texts has \"COME BACK TOMORROW\"");
}

TEST_F(TowerScreens, AResumedRunHandsOutTheSkippedItemsFromAFullPoolAndARerollReplacesThem) {
  // The saved floor 35 is offered as stage 30.
  options.set.push_back("keyFloorSaved=int:35");
  OpenTower();
  // What an earlier run may leave behind: one-off items drawn, and a pool that was never filled.
  DataTowerMode& tower = Tower();
  // Zero odds mean that an item can no longer be drawn, so this looks as if each one-off had been
  // taken.
  std::fill(tower.arrProps.begin() + ToIndex(ItemPCMode::Bloodthirst), tower.arrProps.end(), 0.0f);
  tower.lstItems.clear();

  Play("tap FormTowerMode/_OnClickJoinNow\nuntil PopupReadyFightPCMode\nexpect texts has \"STAGE 30\"");
  PopupReadyFightPCMode& popup = *Menu().formTowerMode->popupReady;
  // Floors 1, 3, 6, 10, 15, 21 and 28 earned an item; the next comes on 36.
  ASSERT_EQ(tower.lstItemsCurrent.size(), 7u);
  EXPECT_EQ(tower.lvCheckShowItem, 28);
  // The step is the gap to the next item and grows by one each time: 21 + 7 = 28, then 28 + 8 =
  // 36.
  EXPECT_EQ(tower.step, 8);
  EXPECT_EQ(tower.lstItems.size(), kEnumCount<ItemPCMode>);
  EXPECT_EQ(popup.rectGrid->Children().size(), 7u);
  EXPECT_TRUE(std::ranges::none_of(tower.lstItemsCurrent, [](const ItemPCModeData& row) { return IsHeal(row.item); }));
  // The heals are left out of this handout, yet their odds must be back at the base values for the
  // offers to come.
  for (int heal = 0; heal < 3; ++heal) EXPECT_EQ(tower.arrProps[heal], tower.arrProbsBase[heal]);
  EXPECT_EQ(VariableSystem::IndexJoinPowerMode, 1) << "a join is spent when the popup opens";

  Play("tap PopupReadyFightPCMode/_OnClickWatchAds\nuntil Ad/close 10\nwait 6\ntap Ad/close\nwait 0.5");
  // Still 7 and not 14, as the new draw replaces the old one instead of adding to it.
  EXPECT_EQ(tower.lstItemsCurrent.size(), 7u);
  EXPECT_EQ(popup.rectGrid->Children().size(), 7u) << "the tiles of the first draw are gone";

  Play(R"(tap PopupReadyFightPCMode/_OnRestart
          until FormSelectHeroStory
          wait 0.8
          expect open lacks FormTowerMode
          expect keyFloorCurrent == 1)");
  EXPECT_EQ(tower.floorCurrent, 1);
  EXPECT_EQ(tower.lstItemsCurrent.size(), 7u) << "a restart keeps what was handed out";
}

TEST_F(TowerScreens, TheLeadersHeroTakesThePlaceOfTheOneBefore) {
  OpenTower();
  FormTowerMode& tower = *Menu().formTowerMode;
  // The figure is looked up once and read again after each call, so SetAnimHeroTop has to change
  // this one and not put another beside it.
  const auto figures = tower.Owner().GetAllInChildren<FighterFigure>();
  ASSERT_EQ(figures.size(), 1u);
  // A hero that this game does not know shows as hero 6.
  for (const auto& [id, shown] : {std::pair{7, 7}, {0, 0}, {500, 6}, {-1, 6}}) {
    tower.SetAnimHeroTop(id);
    EXPECT_EQ(figures[0]->Look().pieces, HeroLook(shown).look.pieces) << id;
  }
  EXPECT_TRUE(figures[0]->Owner().IsActiveSelf());
}

class TowerPicker : public MatchTest {
 protected:
  // Goes through the running match, so it can only be used after a battle has been started.
  static PopupSelectItem& Picker() { return *Match().popupSelectItem; }
  /// Floor 1 opens with an offer, so the match waits for the picker.
  void BeginWithOffer() {
    Play("battle tower");
    SkipAds();
    ASSERT_TRUE(Game().WaitUntil([] { return Picker().isOpened; }, 10));
    Match().isTesting = true;
    Match().charTeammates->isActived = false;
  }
  // Tests that go on to open one of these forms again wait 0.7 seconds first, to let the closing
  // finish.
  static void ShutAll() {
    Picker().Close();
    Picker().popupMoreItems->Close();
    Match().formShopSpecial->Close();
  }
};

TEST_F(TowerPicker, OffersComeOnTheItemScheduleCountedOnFromWhereTheRunResumed) {
  Begin("tower level=10");
  // A second picker beside the match's own starts without anything the first one has already
  // counted. It has no popup for the second item, so it borrows the real one.
  PopupSelectItem& picker = CreateForm<PopupSelectItem>(*Picker().Owner().Parent());
  picker.popupMoreItems = Picker().popupMoreItems;
  DataTowerMode& tower = Tower();
  tower.lvCheckShowItem = 6;
  // The last offer is put at floor 6 with a gap of 4, so the next is due on 6 + 4 = 10, then 10 +
  // 5 = 15 and 15 + 6 = 21.
  tower.step = 4;
  std::vector<int> offered;
  for (int floor = 10; floor <= 21; ++floor) {
    tower.floorCurrent = floor;
    picker._Init();
    if (picker.isOpened) {
      offered.push_back(floor);
      // Only the first offer after resuming has to be free of heals; later ones are not checked
      // for them.
      if (offered.size() == 1) {
        EXPECT_TRUE(std::ranges::none_of(picker.lstItems, [](const ItemPCModeData& row) { return IsHeal(row.item); }));
      }
    }
    picker.Close();
    // The soul offer may open as well, so it is shut before the next floor.
    Match().formShopSpecial->Close();
    Play("wait 0.7");
  }
  EXPECT_EQ(offered, (std::vector{10, 15, 21}));
}

TEST_F(TowerPicker, OnlyEveryTenthFloorOfASceneMayBringTheSoulOffer) {
  BeginWithOffer();
  ShutAll();
  Play("wait 0.7");
  const auto offered = [this](int floorsStarted) {
    const bool shown = Picker().CheckShowShopSpecial(floorsStarted);
    // The returned value and the form must agree on each try. An offer that opened is closed
    // again, or the next try would find it still open.
    EXPECT_EQ(shown, Match().formShopSpecial->isOpened);
    if (shown) {
      Match().formShopSpecial->Close();
      Play("wait 0.7");
    }
    return shown;
  };
  for (const int floorsStarted : {1, 5, 9, 11, 15, 19, 21}) EXPECT_FALSE(offered(floorsStarted)) << floorsStarted;
  constexpr int kTries = 40;
  int opened = 0;
  // Takes floors 10 and 20 in turn, so both count towards the share.
  for (int tries = 0; tries < kTries; ++tries) opened += offered(tries % 2 == 0 ? 10 : 20) ? 1 : 0;
  // Half of the time, give or take.
  EXPECT_GT(opened, kTries / 5);
  EXPECT_LT(opened, kTries * 4 / 5);
}

TEST_F(TowerPicker, ATakenOneOffLeavesThePoolAndTheSecondItemIsAnotherForAVideo) {
  BeginWithOffer();
  ShutAll();
  Play("wait 0.7");
  DataTowerMode& tower = Tower();
  tower.lstItemsCurrent.clear();
  // Floor 1 has an offer due, so _Init opens the picker with tiles to overwrite.
  tower.floorCurrent = 1;
  Picker()._Init();
  // Whatever was drawn, the first tile is made the one-off.
  Picker().lstItems[0] = tower.lstItems[ToIndex(ItemPCMode::LastChance)];
  Play(R"(tap PopupSelectItem/_OnClickSelectItems:0
          tap PopupSelectItem/_OnClickGet
          until PopupMoreItem)");
  // Noted before the video, so that the item granted afterwards can be compared with the one that
  // was promised.
  const ItemPCMode second = Picker().popupMoreItems->itemCurrent;
  EXPECT_NE(second, ItemPCMode::LastChance);
  // Odds of 0 keep the one-off from being drawn again in this run.
  EXPECT_EQ(tower.arrProps[ToIndex(ItemPCMode::LastChance)], 0);
  EXPECT_TRUE(Hero().isLastChance);
  Play("tap PopupMoreItem/_OnClickWatchAds\nuntil Ad/close 10\nwait 6\ntap Ad/close\nwait 0.3");
  ASSERT_EQ(tower.lstItemsCurrent.size(), 2u);
  EXPECT_EQ(tower.lstItemsCurrent[1].item, second);
  // The match was held back for the picker and has to run again once the popup is left.
  Play("tap PopupMoreItem/_OnClickFight\nwait 0.5\nexpect running == true");
}

TEST_F(TowerPicker, TheResultShowsOnlyThisRunsSoulsAndDoublesFromTheSecondFloor) {
  BeginWithOffer();
  ShutAll();
  FormResultPowerChallenge& result = *Match().formResultPCMode;
  // Reads the tiles that are switched on, in their order, so a tile left over from an earlier
  // result would show up in the list.
  const auto shownSouls = [&result] {
    std::vector<SoulsID> shown;
    for (const Ref<ItemResultPowerMode>& tile : result.arrItemsResult) {
      if (tile->Owner().IsActiveSelf()) shown.push_back(tile->soulsId);
    }
    return shown;
  };
  Match().lstGiftSoulsInTower = {{SoulsID::Soul2, 3}};
  result.Open();
  EXPECT_EQ(shownSouls(), std::vector{SoulsID::Soul2});
  Match().lstGiftSoulsInTower = {{SoulsID::Soul1, 1}};
  // Filled again without closing, so the tile for Soul2 has to be switched off and not just joined
  // by Soul1.
  result._Init();
  EXPECT_EQ(shownSouls(), std::vector{SoulsID::Soul1});

  // The review presentation doubles for the bought double coins, but never the first floor's.
  CC_Interface::current->isForReview = true;
  VariableSystem::IsDoubleCoin = true;
  Match().coinAllPC = 500;
  // The coins of the run are paid once more from the second floor on: 500 extra on floor 4,
  // nothing on floor 1.
  for (const auto& [floor, paid] : {std::pair{1, 0}, {4, 500}}) {
    SCOPED_TRACE(floor);
    Tower().floorCurrent = floor;
    // Read just before _Init, which pays the extra coins itself, so the difference is what this
    // one call added.
    const int coins = VariableSystem::Coins;
    result._Init();
    EXPECT_EQ(VariableSystem::Coins, coins + paid);
    EXPECT_EQ(result.objX2->IsActiveSelf(), paid > 0);
  }
  CC_Interface::current->isForReview = false;
}

}  // namespace
}  // namespace brawlora
