/*
 * Exercises the data stores of the tower, the ape planet and the daily challenge without playing a
 * fight: a test sets the player's variables or the facade's settings, has the store initialise
 * itself, and reads the fields that this filled in. For the tower that is more than a read, since
 * it also records souls as handed out, so the number and order of calls matter.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/engine.h"
#include "engine/scene/game_object.h"
#include "engine/services/resources.h"
#include "foundation/data/tables.h"
#include "foundation/localization/localize.h"
#include "foundation/platform/cc_interface.h"
#include "foundation/platform/links.h"
#include "foundation/player/variable_system.h"
#include "modes/ape_planet/data_ape_planet_mode.h"
#include "modes/daily_challenge/daily_challenge_data.h"
#include "modes/pvp/leagues.h"
#include "modes/tower/data_tower_mode.h"

namespace brawlora {
namespace {

class ModeStores : public testing::Test {
 protected:
  // Sets up a floor as in battle; _Init(true) is the resume path. The same store comes back each
  // time, so read a floor's values before asking for another.
  DataTowerMode& TowerAt(int floor) {
    VariableSystem::IndexFloorPowerChallenge = floor;
    tower._Init(false);
    return tower;
  }

  /// It starts on a Monday.
  Engine run;
  // Members are built in the order declared, so the engine is up before this object is created and
  // the stores are fetched.
  CC_Interface& facade = GameObject::Create().Add<CC_Interface>();
  DataTowerMode& tower = *DataTowerMode::Instance();
  DataApePlanetMode& ape = *DataApePlanetMode::Instance();
  DailyChallengeData& daily = *DailyChallengeData::Instance();
};

TEST_F(ModeStores, TowerFloorsFollowTheirCurves) {
  tower.hpBase = 1000;
  tower.atkBase = 100;
  tower.speedBase = 5;
  struct Row {
    int floor, hp, attack, coins;
    float speed;
  };
  for (const Row& row :
       {Row{0, 0, 0, 0, 0}, {1, 1000, 100, 200, 5}, {2, 1500, 100, 230, 12}, {3, 2550, 121, 264, 12}}) {
    SCOPED_TRACE(row.floor);
    TowerAt(row.floor);
    EXPECT_EQ(tower.hpCurrent, row.hp);
    EXPECT_EQ(tower.atkCurrent, row.attack);
    EXPECT_EQ(tower.coinInFloors, row.coins);
    EXPECT_EQ(tower.speedCurrent, row.speed);
  }
  EXPECT_EQ(TowerAt(0).enemyID, kNoEnemy);
  // Coins grow by 15% a floor, rounded at each step: 200, 230, 264 and so on to 703 here and 8687
  // on floor 28. Floor 29 pays a round 10000, where the same growth would give 9990.
  EXPECT_EQ(TowerAt(10).coinInFloors, 703);
  EXPECT_EQ(TowerAt(28).coinInFloors, 8687);
  EXPECT_EQ(TowerAt(29).coinInFloors, 10000);
  EXPECT_EQ(TowerAt(50).kiCurrent, tower.kiBase + 500);
  EXPECT_EQ(TowerAt(126).enemyID, tower.floorsData[0].enemyId);
  // Health stops at the largest int instead of overflowing.
  EXPECT_EQ(TowerAt(300).hpCurrent, std::numeric_limits<int>::max());
}

TEST_F(ModeStores, ACollectedFloorPaysHalfAndCountsHalfInTheResumeGift) {
  DataTowerMode::MarkCoinsGifted(1);
  DataTowerMode::MarkCoinsGifted(2);
  EXPECT_EQ(TowerAt(1).coinInFloors, 200);
  EXPECT_EQ(TowerAt(2).coinInFloors, 115);
  // The gift adds up the floors below the fourth. Floor 1 keeps its full 200 although it is
  // marked, and floor 2 gives half of 230.
  EXPECT_EQ(TowerAt(4).coinGiftsAll, 200 + 115 + 264);
}

TEST_F(ModeStores, AResumedRunStartsAtACheckpointWithSoulsThatHalveOnceCounted) {
  Links().isMenuLoaded = [] { return true; };
  VariableSystem::IndexFloorSaved = 19;
  tower._Init(true);
  EXPECT_EQ(VariableSystem::IndexFloorPowerChallenge, 10);
  ASSERT_EQ(tower.lstGiftsInTower.size(), 1u);
  EXPECT_EQ(tower.lstGiftsInTower[0].giftSouls, 5);
  EXPECT_EQ(tower.soulInFloor, SoulsID::Soul1);

  // The same call again: the first one counted the souls, so 5 halves to 2 in whole numbers and
  // the floor itself has none left.
  tower._Init(true);
  EXPECT_EQ(tower.lstGiftsInTower[0].giftSouls, 2);
  EXPECT_EQ(tower.soulInFloor, SoulsID::NOTHING);

  EXPECT_EQ(TowerAt(200).lstGiftsInTower.back().soulsID, SoulsID::Soul9);
  EXPECT_EQ(tower.lstGiftsInTower.back().giftSouls, 3);
}

TEST_F(ModeStores, InBattleOnlyEvenFloorsDropASoul) {
  EXPECT_EQ(TowerAt(171).soulInFloor, SoulsID::NOTHING);
  EXPECT_EQ(TowerAt(172).soulInFloor, SoulsID::Soul9);
  EXPECT_EQ(TowerAt(12).soulInFloor, SoulsID::Soul2);
  // Setting up floor 12 just above already used up its soul.
  EXPECT_EQ(TowerAt(12).soulInFloor, SoulsID::NOTHING);
}

TEST_F(ModeStores, EveryTowerItemHasItsPictureTextsAndAWeight) {
  ASSERT_EQ(tower.arrItemsData.size(), kEnumCount<ItemPCMode>);
  std::set<std::string> pictures;
  for (const ItemPCModeData& row : tower.arrItemsData) {
    SCOPED_TRACE(NameOf(row.item));
    EXPECT_TRUE(Resources::Locate("art/" + row.sprItem + ".svg")) << row.sprItem;
    EXPECT_NE(Localize(row.keyItem), Localize(row.keyDesItem));
    // Weights are looked up by the item's enum value, not by its row.
    EXPECT_GT(tower.arrProbsBase[ToIndex(row.item)], 0);
    pictures.insert(row.sprItem);
  }
  EXPECT_EQ(pictures.size(), kEnumCount<ItemPCMode>) << "each item has a picture of its own";
}

TEST_F(ModeStores, AnOfferHoldsThreeItemsAndTheFirstNeverHeals) {
  for (const bool first : {true, false}) {
    bool healed = false;
    for (int offer = 0; offer < 50; ++offer) {
      std::set<ItemPCMode> items;
      for (const ItemPCModeData& row : tower.PickItem(first)) items.insert(row.item);
      EXPECT_EQ(items.size(), 3u);
      // The set is sorted, so its first element is the lowest enum value; this relies on the
      // healing items coming first in the enum, up to RegenHPLv3.
      healed |= *items.begin() <= ItemPCMode::RegenHPLv3;
    }
    EXPECT_EQ(healed, !first);
  }
}

TEST_F(ModeStores, AFallenBossOpensTheNextDifficultyOfItsOwnWeekday) {
  ape.Init();
  ASSERT_EQ(ape.dayCurrent, DayOfWeekApe::Monday);
  // Hell comes twice because the third fall has no harder difficulty to open.
  for (const ModeApe next : {ModeApe::Hard, ModeApe::Hell, ModeApe::Hell}) {
    ape.SaveHPAttack(0);
    ape.Init();
    EXPECT_EQ(ape.modeApe, next);
  }
  EXPECT_EQ(ape.dataApeMode[0].arrLevelApe[2].statusMode, StatusMode::Destroyed);

  Clock::Skip(6 * 86400);
  ape.Init();
  EXPECT_EQ(ape.dayCurrent, DayOfWeekApe::Sunday);
  EXPECT_EQ(ape.modeApe, ModeApe::Normal);

  // Seven days on it is Monday again: the reset restores the boss's health but keeps the
  // difficulty reached.
  Clock::Skip(86400);
  ape.ResetHpOnDay();
  ape.Init();
  EXPECT_EQ(ape.modeApe, ModeApe::Hell);
  EXPECT_TRUE(ape.IsUntouched());
}

TEST_F(ModeStores, ABossKeepsTheFactorThatItStartedWith) {
  facade.factorHpBossApeMode = 2;
  ape.Init();
  EXPECT_EQ(ape.GetPercentHp(false), 100);
  ape.SaveHPAttack(ape.hpMax / 2);
  // The factor changes only after damage is saved, so the next Init meets a fight already begun.
  facade.factorHpBossApeMode = 5;
  ape.Init();
  EXPECT_EQ(ape.GetPercentHp(true), 0.25f);
}

TEST_F(ModeStores, ADailyBandCountsFromItsSecondLevel) {
  const int last = static_cast<int>(daily.dataChallenge.size()) - 1;
  // Level 21 still belongs to the first band, and 600 lands in the last.
  for (const auto& [level, band] : {std::pair{1, 0}, {20, 0}, {21, 0}, {22, 1}, {600, last}}) {
    VariableSystem::LevelMax = level;
    daily._Init();
    EXPECT_EQ(daily.ID, band) << level;
  }
}

TEST_F(ModeStores, TheDailyBotIsKeptUnlessTheListInUseLacksIt) {
  DailyChallengeData::IdBot = 20;
  daily._Init();
  EXPECT_EQ(DailyChallengeData::IdBot, 20);
  facade.isForReview = true;
  daily._Init();
  EXPECT_LT(DailyChallengeData::IdBot.Get(), std::ssize(daily.lstRdBotHuman) - 1);

  facade.isForReview = false;
  daily.dataChallenge[0].rangerRdBot = {3, 5};
  std::set<int> drawn;
  // The range 3 to 5 yields ids 2 to 4, both ends included; 60 draws make missing one of the three
  // very unlikely.
  for (int draw = 0; draw < 60; ++draw) drawn.insert(daily.RandomBot());
  EXPECT_EQ(drawn, (std::set{2, 3, 4}));
}

TEST_F(ModeStores, EveryLeagueAdmitsTheHeroThatEveryoneOwns) {
  for (const League& league : Leagues::All()) EXPECT_TRUE(league.Admits(Tables::Heroes().listCharacterData[0].rank));
}

}  // namespace
}  // namespace brawlora
