// The free rewards' screens in the states that the menu road does not show them in: the wheel and the free coins
// cooling down, the day's last video watched, a calendar part-way through its second cycle, a pass with gifts to take,
// its members-only notice up and a member's welcome, the membership's own offer, the free souls, and the three popups
// that hand out a prize, with their largest amounts. Every language,
// the narrowest, the design and the widest screens, and both presentations; nothing may be cut off, outside its box,
// missing or overlapping.
#include <string>

#include "foundation/platform/cc_interface.h"
#include "menus/menu_manager.h"
#include "menus/popups/popup_get_coin.h"
#include "menus/rewards/form_battle_pass.h"
#include "menus/rewards/form_daily_gift.h"
#include "menus/rewards/form_dragon_member_human.h"
#include "menus/rewards/form_free_coin.h"
#include "menus/rewards/form_watch_ads.h"
#include "menus/subscription/ui_subcription.h"
#include "menus/wheel/form_lucky_wheel.h"
#include "menus/wheel/mini_game.h"
#include "tests/support/screen_check.h"

namespace brawlora {
namespace {

class RewardScreensReadWell : public ScreenCheck<> {
 protected:
  RewardScreensReadWell() {
    // The day's videos are all watched, the calendar is a third of the way round its second cycle, and the pass is
    // part-way up.
    Set({"keyTutorialInGame=int:1", "keyTutorialUpgrade=int:1", "keyResetDay=int:4", "keyPrevDay=int:4",
         "keyAutoOpenDaily=int:1", "keygiftDailyPresent=int:9", "nextmonth=int:1", "countwatchads=int:20",
         "countwatchadsall=int:57", "keyStarCollect=int:200", "keyIsPlayedChallenge=int:1"});
  }
  static MenuManager& Menu() { return *MenuManager::Instance(); }

  /// Opens the screen as its button would, checks it, and closes it again.
  void Check(FormBase& form, const std::string& before = "") {
    form.Open();
    Play("wait 0.8\n" + before + "clean");
    form.Close();
    Play("wait 0.8");
  }
};

TEST_P(RewardScreensReadWell, InTheirBusyStates) {
  Play("until FormMenu\nwait 1.5");
  Present();

  // Both of the wheel's cooldowns running.
  FormLuckyWheel& wheel = *Menu().formLuckyWheel;
  wheel.Open();
  Play("wait 0.6");
  wheel.miniGame_Controller->SetTimeFree();
  wheel.miniGame_Controller->SetTimeVideo();
  wheel.miniGame_Controller->InitTimer();
  Play("wait 0.6\nclean");
  wheel.Close();
  Play("wait 0.8");

  Check(*Menu().formWatchAds);
  Menu().formFreeCoin->AddTime();
  Check(*Menu().formFreeCoin);
  Check(*Menu().formDailyGift);
  // Closing the calendar offers the subscription, which has screens of its own.
  if (Menu().formSubscription->isOpened) Menu().formSubscription->Close();
  Play("wait 0.8");
  Check(*Menu().formBattlePass, "tap FormBattlePass/_OnClickGiftGlory:0\nwait 0.3\n");
  Check(*Menu().formDragonMemberHuman);
  // The membership's welcome, and the pass as a member sees it.
  FormBattlePass& pass = *Menu().formBattlePass;
  pass.Open();
  Play("wait 0.6");
  pass.PurchaseSuccess();
  Play("wait 0.6\nclean\ntap FormBattlePass/_OnClickOk\nwait 0.4\nclean");
  pass.Close();
  Play("wait 0.8");

  Play(R"(tap FormMenu/_OnClickOpenSoulManager
          until FormSoulManager
          wait 0.6
          tap FormSoulManager/OnSelectTab:2
          until FormFreeSoul
          wait 0.8
          clean)");

  // A prize popup closes itself after a while, so each is looked at soon after it opens.
  Menu().formPopupGetCoin->_Init(150000);
  Play("wait 0.6\nclean\ntap PopupGetCoin/Close\nwait 0.8");
  Menu().formPopupGetSoul->_Init(25, 9);
  Play("wait 0.6\nclean\ntap PopupGetCoin/Close\nwait 0.8");
  Menu().formPopupGetMoreGift->_InitGiftMore(100000, 5000, 9, 25);
  Play("wait 0.6\nclean\ntap PopupGetCoin/Close\nwait 0.8");
  CC_Interface::current->isForReview = false;
}

INSTANTIATE_TEST_SUITE_P(EveryLanguageSizeAndPresentation, RewardScreensReadWell,
                         testing::ValuesIn(ScreenLooks(kEverySize, kBothPresentations)), ScreenLookName);

}  // namespace
}  // namespace brawlora
