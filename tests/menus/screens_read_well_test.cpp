// Every screen of the road from the main menu to a result, in every language and at the narrowest, the design and the
// widest screens, with nothing cut off, outside its box, missing or overlapping. Most are reached by touches; those
// whose way in belongs to another mode are opened directly.
#include "battle/match/game_manager.h"
#include "foundation/localization/key.h"
#include "foundation/platform/cc_interface.h"
#include "menus/menu_manager.h"
#include "menus/pvp_shop/form_shop_pvp.h"
#include "menus/rewards/form_dragon_member_human.h"
#include "menus/system/form_update.h"
#include "menus/system/popup_title_notify.h"
#include "modes/select/form_select_difficult.h"
#include "modes/select/form_select_map.h"
#include "online/promotion/form_push.h"
#include "online/promotion/form_rate.h"
#include "tests/support/screen_check.h"

namespace brawlora {
namespace {

class ScreensReadWell : public ScreenCheck<> {
 protected:
  ScreensReadWell() {
    // The upgrade lesson would follow the calendar; it is checked with the tutorials.
    Set({"keyTutorialInGame=int:1", "keyTutorialUpgrade=int:1"});
  }
  static MenuManager& Menu() { return *MenuManager::Instance(); }

  /// Opens a screen that the road does not reach here, checks it, and closes it again.
  template <typename Form>
  void CheckAlone(Form& form) {
    form.Open();
    Play("wait 0.6\nclean");
    form.Close();
    Play("wait 0.6");
  }
};

TEST_P(ScreensReadWell, FromTheMenuToTheFight) {
  Play(R"(until FormMenu
          wait 2
          clean
          tap FormMenu/_OnClickSetting
          until FormSetting
          wait 0.6
          clean
          tap FormSetting/Close
          wait 0.6
          tap FormMenu/_OnClickLuckyWheel
          until FormLuckyWheel
          wait 0.6
          clean
          tap FormLuckyWheel/Close
          wait 0.6
          tap FormMenu/_OnClickWatchAds
          until FormWatchAds
          wait 0.6
          clean
          tap FormWatchAds/Close
          wait 0.6
          tap FormMenu/_OnClickFreeCoin
          until FormFreeCoin
          wait 0.6
          clean
          tap FormFreeCoin/Close
          wait 0.6
          tap FormMenu/_OnClickDailyGift
          until FormDailyGift
          wait 0.6
          clean
          tap FormDailyGift/Close
          wait 0.6
          until UISubcription
          wait 0.6
          clean
          tap UISubcription/_CloseClick
          wait 0.6
          tap FormMenu/_OnClickBattlePass
          until FormBattlePass
          wait 0.6
          clean
          tap FormBattlePass/Close
          wait 0.6
          tap FormMenu/_OnClickPlay
          until FormSelectMode
          wait 0.6
          clean
          tap FormSelectMode/_OnClickMiniMode
          wait 0.3
          clean
          tap FormSelectMode/_OnClickTournamentMode
          wait 0.3
          clean
          wait 1.5)");
  CheckAlone(*Menu().formSelectDifficult);
  CheckAlone(*Menu().formSelectMap);
  CheckAlone(*Menu().formUpdate);
  CheckAlone(*Menu().formDragonMemberHuman);
  CheckAlone(*Menu().formShopPvp);
  for (const Key notice : {Key::TitleUnlockSpecial, Key::CannotMergeSoul10, Key::CannotSplitSoul1}) {
    Menu().popupTitleNotify->_Init(notice);
    Play("wait 0.6\nclean\ntap PopupTitleNotify/Close\nwait 0.6");
  }
  Play(R"(tap FormSelectMode/_OnClickStoryMode
          until FormStory
          wait 0.6
          clean
          tap FormStory/_OnClickSelectLevel:0
          until FormPopupPlay
          wait 0.6
          clean
          tap FormPopupPlay/_OnClickNext
          until FormSelectHeroStory
          wait 0.6
          clean
          tap FormSelectHeroStory/_OnClickPlay
          until FormVS
          wait 0.3
          clean
          until FormLoading
          clean
          until FormTextNotify 10
          clean
          until melee 10
          tap pause
          until FormPause
          wait 0.5
          clean
          tap FormPause/_OnClickControl
          until FormControl
          wait 0.5
          clean
          tap FormControl/Close
          wait 0.5
          tap FormPause/Close)");
}

/// The results of a story and a versus fight, each won and lost. They take a few fights, so only the narrowest screen
/// is looked at in the quick run.
class ResultsReadWell : public ScreensReadWell {
 protected:
  void CheckResults() {
    // The house card would cover the results; it is checked with the ads.
    options.set.push_back("keyIsRemoveAds=int:1");
    Play(R"(battle story level=1
          until melee 10
          fight
          until FormWin 10
          wait 1
          clean)");
    // The offers that a result may bring, over it.
    GameManager& game = *GameManager::Instance();
    CheckAlone(*game.formRate);
    CC_Interface::current->linkIconPush = "https://example.org/icon.png";
    CC_Interface::current->nameGamePush = "Skyward Riders";
    game.formPush->_InitPush();
    Play("wait 0.6\nclean");
    game.formPush->Close();
    Play(R"(wait 0.6
          battle story level=90
          until melee 10
          fight
          until FormSaveMe 5
          wait 0.5
          clean
          until FormLose 20
          wait 1
          clean
          battle versus level=0
          until melee 10
          fight
          until FormWin 20
          wait 1
          clean
          battle versus level=4
          until FormSaveMe 300
          until FormLose 30
          wait 1
          clean)");
  }
};
class ResultsReadWellSlow : public ResultsReadWell {};

TEST_P(ResultsReadWell, WonAndLost) { CheckResults(); }
TEST_P(ResultsReadWellSlow, WonAndLost) { CheckResults(); }

INSTANTIATE_TEST_SUITE_P(EveryLanguageAndSize, ScreensReadWell, testing::ValuesIn(ScreenLooks(kEverySize)),
                         ScreenLookName);
INSTANTIATE_TEST_SUITE_P(EveryLanguage, ResultsReadWell, testing::ValuesIn(ScreenLooks({kNarrowest})), ScreenLookName);
INSTANTIATE_TEST_SUITE_P(EveryLanguageAndWiderSize, ResultsReadWellSlow, testing::ValuesIn(ScreenLooks(kWiderSizes)),
                         ScreenLookName);

}  // namespace
}  // namespace brawlora
