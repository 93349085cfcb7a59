// The PvP lobby's screens in every language, at the narrowest, the design and the widest screens, with nothing cut
// off, outside its box, missing or overlapping: the name form, the leagues with a lock explained, the search with no
// internet and with an opponent found, the VIP pack in both presentations, the invitation and the hero pick.
#include "foundation/platform/cc_interface.h"
#include "menus/menu_manager.h"
#include "modes/pvp/form_invite_pvp.h"
#include "modes/pvp/form_pack_vip_pvp.h"
#include "tests/menus/menu_roads.h"
#include "tests/support/screen_check.h"

namespace brawlora {
namespace {

class PvpScreensReadWell : public ScreenCheck<> {
 protected:
  PvpScreensReadWell() { Set({"keyTutorialInGame=int:1", "Char_Unlock_5=text:True", "levelStoryMax_=int:6"}); }
  void CheckAll() {
    Play("until FormMenu");
    Play(kToThePvpLobby);
    Play(R"(until FormPvP/_OnClickCreateName
            wait 0.6
            clean
            tap FormPvP/_OnClickCreateName
            wait 0.6
            clean
            tap FormPvP/_OnClickSelectLeagues:0
            wait 0.6
            clean
            until FormPvP/_OnRetryConnect 10
            wait 0.6
            clean
            tap FormPvP/_OnLeaveSearch
            wait 0.6
            tap FormPvP/_OnClickInforLock:1
            clean
            tap FormPvP/_OnClickInforLock:1
            tap FormPvP/_OnClickVip
            until FormPackVipPvp
            wait 0.6
            clean)");
    MenuManager::Instance()->formPackVip->CallbackSuccessBuyVip();
    Play(
        "until PopupGetCoinPvp\nwait 0.6\ntap PopupGetCoinPvp/Close\nwait 0.6\nclean\ntap FormPackVipPvp/Close\nwait "
        "0.6");
    MenuManager::Instance()->formInvitePvp->Init(1);
    Play(R"(wait 0.6
            clean
            tap FormInvitePvp/_OnClickAccept
            until FormPvP/_OnClickSelectHero:0 5
            wait 0.6
            clean)");
    // The review presentation's pack has benefits of its own.
    CC_Interface::current->isForReview = true;
    MenuManager::Instance()->formPackVip->Open();
    Play("wait 0.6\nclean\ntap FormPackVipPvp/Close\nwait 0.6");
    CC_Interface::current->isForReview = false;
  }

  /// On a server that answers, the search finds an opponent, who stands beside the player until the pick opens.
  void CheckSearch() {
    options.server = true;
    options.set.push_back("keyNamePlayer=text:Rival9");
    Play("until FormMenu 20");
    Play(kToThePvpLobby);
    Play(R"(until FormPvP/_OnClickSelectLeagues:0
            tap FormPvP/_OnClickSelectLeagues:0
            wait 0.6
            clean)");
    // The waiting card's question mark goes when the opponent is found.
    constexpr double kLongestSearch = 8;
    ASSERT_TRUE(Game().WaitUntil(
        [this] { return Game().Do("screen")["texts"].Dump().find(R"("?")") == std::string::npos; }, kLongestSearch));
    Play(R"(wait 0.3
            clean)");
  }
};
class PvpScreensReadWellSlow : public PvpScreensReadWell {};

TEST_P(PvpScreensReadWell, NameLeaguesSearchPackInvitationAndPick) { CheckAll(); }
TEST_P(PvpScreensReadWellSlow, NameLeaguesSearchPackInvitationAndPick) { CheckAll(); }
TEST_P(PvpScreensReadWell, TheSearchFindsAnOpponent) { CheckSearch(); }
TEST_P(PvpScreensReadWellSlow, TheSearchFindsAnOpponent) { CheckSearch(); }

// The narrowest screen is the tightest, so it is looked at in the quick run and the other two in the slow one.
INSTANTIATE_TEST_SUITE_P(EveryLanguage, PvpScreensReadWell, testing::ValuesIn(ScreenLooks({kNarrowest})),
                         ScreenLookName);
INSTANTIATE_TEST_SUITE_P(EveryLanguageAndWiderSize, PvpScreensReadWellSlow, testing::ValuesIn(ScreenLooks(kWiderSizes)),
                         ScreenLookName);

}  // namespace
}  // namespace brawlora
