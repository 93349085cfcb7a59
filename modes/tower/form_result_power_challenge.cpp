/*
 * Fills the tower's result popup and pays the doubled coins. Open builds the views, lets _Init
 * write into them, shows the form and then may ask for an ad. The floors come from DataTowerMode
 * and VariableSystem, the coins and souls from GameManager, which may be absent. Both buttons lead
 * to the menu.
 */
#include "modes/tower/form_result_power_challenge.h"

#include <fmt/core.h>

#include "battle/match/battle_screens.h"
#include "battle/match/game_manager.h"
#include "engine/ui/label.h"
#include "foundation/core/utils.h"
#include "foundation/fighters/fighter_figure.h"
#include "foundation/localization/localize.h"
#include "foundation/platform/cc_interface.h"
#include "foundation/platform/presentation.h"
#include "foundation/player/variable_system.h"
#include "menus/subscription/data_subcription.h"
#include "menus/system/form_loading.h"
#include "modes/select/hero_looks.h"
#include "modes/tower/data_tower_mode.h"

namespace brawlora {
namespace {

// The tower's screen keeps its own constant for this limit. The two must agree, or the retry
// button would show when no join is left.
constexpr int kJoinsADay = 3;
/// The first floor's coins are never doubled.
constexpr int kFirstDoubledFloor = 2;
constexpr float kLoadDelay = 1;

std::string StageText(int floor) { return fmt::format("{} {}", Localize(Key::Stage), floor); }

}  // namespace

void ItemResultPowerMode::_Init(int count) {
  txtCount->SetText(fmt::format("X{}", count));
  Owner().SetActive(true);
}

void FormResultPowerChallenge::Open() {
  // The labels that _Init writes to exist only after this.
  EnsureBuilt();
  _Init();
  objImgHero->SetActive(!IsForReview());
  FormBase::Open();
  if (!VariableSystem::IsRemoveAds && !DataSubcription::IsHeld() && CC_Interface::current) {
    CC_Interface::current->ShowInterAds("result_stage", VariableSystem::LevelMax);
  }
}

int FormResultPowerChallenge::RunCoins() {
  const GameManager* game = GameManager::Instance();
  return game ? game->coinAllPC : 0;
}

void FormResultPowerChallenge::_Init() {
  const DataTowerMode& tower = *DataTowerMode::Instance();
  txtThisRecord->SetText(StageText(tower.floorCurrent));
  txtYourTopRecord->SetText(StageText(VariableSystem::IndexFloorSaved));
  txtCoinEarn->SetText(Utils::formatStringWithDot(RunCoins()));
  // Hidden before the doubling is decided, since AddX2CoinReward shows it again.
  objX2->SetActive(false);
  // A subscriber's coins are doubled in the normal presentation; the review presentation sells a pack for it instead.
  const bool doubled = IsForReview() ? VariableSystem::IsDoubleCoin && tower.floorCurrent >= kFirstDoubledFloor
                                     : DataSubcription::IsHeld();
  // This pays as well as displays: a second _Init for the same run would add the coins again.
  if (doubled) AddX2CoinReward();

  indexJoin = VariableSystem::IndexJoinPowerMode;
  // After two joins the button still shows; after three it is hidden.
  rectbtnRetry->SetActive(indexJoin < kJoinsADay);
  if (indexJoin < kJoinsADay) txtPlayMore->SetText(Localize(Key::TryMore));

  // A tile of an earlier run must not stand beside this run's souls.
  for (const Ref<ItemResultPowerMode>& tile : arrItemsResult) tile->Owner().SetActive(false);
  const GameManager* game = GameManager::Instance();
  objLoot->SetActive(game && !game->lstGiftSoulsInTower.empty());
  if (game) {
    for (const GiftsInTower& row : game->lstGiftSoulsInTower) {
      for (const Ref<ItemResultPowerMode>& tile : arrItemsResult) {
        // Tiles are matched by soul and not by position, and a soul without a tile is passed over.
        if (tile->soulsId == row.soulsID) tile->_Init(row.giftSouls);
      }
    }
  }

  // The review presentation hides the figure in Open, so it needs no look.
  if (!IsForReview()) {
    const HeroID hero = VariableSystem::IDSelected;
    figureHero->SetLook(HeroLook(hero).look);
    figureHero->color = HeroTint(hero);
  }
}

void FormResultPowerChallenge::AddX2CoinReward() {
  const DataTowerMode& tower = *DataTowerMode::Instance();
  // Needed here too, because the subscriber's branch in _Init does not look at the floor.
  if (tower.floorCurrent < kFirstDoubledFloor) return;
  const int coins = RunCoins();
  VariableSystem::AddCoins(coins);
  // The run's own coins are already paid, so one more share makes the double: 500 earned adds 500
  // and shows 1000. Widening before the multiplication keeps a large sum from overflowing an int.
  txtCoinEarn->SetText(Utils::formatStringWithDot(static_cast<std::int64_t>(coins) * 2));
  objX2->SetActive(true);
}

void FormResultPowerChallenge::_OnClickHome() {
  PlaySoundClick();
  if (GameManager* game = GameManager::Instance()) game->formLoading->_Init("Menu", kLoadDelay);
}

void FormResultPowerChallenge::_OnClickPlayMore() {
  PlaySoundClick();
  // Set before the load starts. This flag is all that sets the button apart from the way home.
  VariableSystem::isOpenPowerChallengeMode = true;
  if (GameManager* game = GameManager::Instance()) game->formLoading->_Init("Menu", kLoadDelay);
}

}  // namespace brawlora
