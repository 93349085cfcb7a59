// The tower's screens in every language and at the narrowest, the design and the widest screens, with nothing cut
// off, outside its box, missing or overlapping: the entry in each state of its join button, the continue popup, the
// item picker and its second item, and the result with the souls of a run.
#include <fmt/core.h>

#include "battle/match/game_manager.h"
#include "foundation/platform/cc_interface.h"
#include "foundation/player/variable_system.h"
#include "menus/menu_manager.h"
#include "modes/tower/form_result_power_challenge.h"
#include "modes/tower/form_tower_mode.h"
#include "tests/support/screen_check.h"

namespace brawlora {
namespace {

class TowerReadsWell : public ScreenCheck<> {
 protected:
  TowerReadsWell() {
    // The house card would cover the result; it is checked with the ads.
    Set({"keyTutorialInGame=int:1", "keyNamePlayer=text:Mira", "keyFloorSaved=int:23", "keyIsRemoveAds=int:1"});
  }

  /// From the entry, through the continue popup and the hero pick, to the item picker with `item` picked and the
  /// offer of a second one, checking each on the way.
  void JoinAndPick(int item) {
    Play(R"(tap FormTowerMode/_OnClickJoinNow
            until PopupReadyFightPCMode
            wait 0.8
            clean
            tap PopupReadyFightPCMode/_OnRestart
            until FormSelectHeroStory
            wait 0.8
            tap FormSelectHeroStory/_OnClickPlay
            until PopupSelectItem 20
            wait 0.8
            clean)");
    Play(fmt::format(R"(tap PopupSelectItem/_OnClickSelectItems:{}
                        wait 0.3
                        clean
                        tap PopupSelectItem/_OnClickGet
                        until PopupMoreItem
                        wait 0.8
                        clean)",
                     item));
  }
};

TEST_P(TowerReadsWell, EntryPopupsAndResult) {
  Play(R"(until FormMenu
          wait 1.3
          tap FormMenu/_OnClickPlay
          until FormSelectMode
          tap FormSelectMode/_OnClickPowerMode
          until FormTowerMode
          wait 0.8
          clean)");
  FormTowerMode& tower = *MenuManager::Instance()->formTowerMode;
  for (const int joinsUsed : {1, 3}) {
    VariableSystem::IndexJoinPowerMode = joinsUsed;
    VariableSystem::IsCanPlayPowerMode = joinsUsed < 3;
    tower._Init();
    Play("wait 0.2\nclean");
  }
  VariableSystem::IndexJoinPowerMode = 0;
  VariableSystem::IsCanPlayPowerMode = true;
  tower._Init();
  JoinAndPick(2);
  Play(R"(tap PopupMoreItem/_OnClickWatchAds
          until Ad/close 10
          wait 6
          tap Ad/close
          wait 0.5
          clean
          tap PopupMoreItem/_OnClickFight
          wait 0.5)");
  GameManager& game = *GameManager::Instance();
  game.lstGiftSoulsInTower = {{SoulsID::Soul1, 12}, {SoulsID::Soul2, 3}, {SoulsID::Soul9, 1}};
  game.coinAllPC = 1234567;
  for (const int joinsUsed : {1, 3}) {
    VariableSystem::IndexJoinPowerMode = joinsUsed;
    game.formResultPCMode->Open();
    Play("wait 1\nclean");
    game.formResultPCMode->Close();
    Play("wait 0.7");
  }
}

// The review presentation's own forms: the entry without the board, and items that speak of mana.
class TowerReviewReadsWell : public TowerReadsWell {};

TEST_P(TowerReviewReadsWell, EntryPickerAndResult) {
  Play("until FormMenu\nwait 1.3");
  CC_Interface::current->isForReview = true;
  Play(R"(tap FormMenu/_OnClickPlay
          until FormTowerMode
          wait 0.8
          clean)");
  JoinAndPick(1);
  Play("tap PopupMoreItem/_OnClickFight\nwait 0.5");
  GameManager::Instance()->formResultPCMode->Open();
  Play("wait 1\nclean");
}

INSTANTIATE_TEST_SUITE_P(EveryLanguageAndSize, TowerReadsWell, testing::ValuesIn(ScreenLooks(kEverySize)),
                         ScreenLookName);
INSTANTIATE_TEST_SUITE_P(EveryLanguageAtTheNarrowest, TowerReviewReadsWell,
                         testing::ValuesIn(ScreenLooks({kNarrowest})), ScreenLookName);

}  // namespace
}  // namespace brawlora
