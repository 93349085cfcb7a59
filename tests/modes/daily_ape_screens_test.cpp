// The daily challenge's and the ape planet's screens, in every language and at the narrowest, the design and the
// widest screens, with nothing cut off, outside its box, missing or overlapping: the two entries with each of their
// states, and the results won and lost.
#include <fmt/core.h>

#include "foundation/platform/cc_interface.h"
#include "menus/main/form_menu.h"
#include "menus/menu_manager.h"
#include "modes/ape_planet/data_ape_planet_mode.h"
#include "modes/ape_planet/form_ape_planet.h"
#include "modes/ape_planet/form_result_ape_planet.h"
#include "modes/ape_planet/popup_play_ape_planet.h"
#include "modes/daily_challenge/daily_challenge_data.h"
#include "modes/daily_challenge/form_result_challenge_daily.h"
#include "online/store/cc_iap.h"
#include "tests/battle/match_fixture.h"
#include "tests/support/screen_check.h"

namespace brawlora {
namespace {

class DailyApeScreens : public ScreenCheck<MatchTest> {
 protected:
  DailyApeScreens() {
    Set({"keyTutorialInGame=int:1", "keyNamePlayer=text:Mira", "levelStoryMax_=int:30", "keyIsRemoveAds=int:1"});
  }

  void CheckEntries() {
    Play(R"(until PopupDaillyChallenge 10
            wait 0.8
            clean
            tap PopupDaillyChallenge/_OnClickClose
            wait 0.8)");
    // The bought entry, as a lost free attempt leaves it.
    DailyChallengeData::IsFree = false;
    Play(R"(tap FormMenu/_OnClickOpenDailyChallenge
            until PopupDaillyChallenge
            wait 0.8
            clean
            tap PopupDaillyChallenge/_OnClickClose
            wait 0.8
            tap FormMenu/_OnClickPlay
            until FormSelectMode
            wait 0.6
            tap FormSelectMode/_OnClickTournamentMode
            until FormApePlanet
            wait 0.8
            clean
            tap FormApePlanet/_OnClickInfo:0
            wait 0.3
            clean
            tap FormApePlanet/_OnClickJoin
            until PopupPlayApePlanet
            wait 0.8
            clean)");
    // The other entries, once the free fights are spent.
    DataApePlanetMode::CountFree = 0;
    MenuManager::Instance()->formApePlanet->popupPlay->OnGetDataMode();
    Play("wait 0.3\nclean");
    MenuManager::Instance()->formApePlanet->popupPlay->OnPurchaseSuccessful();
    Play("wait 0.3\nclean");
    // A subscriber's note in place of the offer.
    CC_IAP::current->subInformation = CC_IAP::SubInfor{.idSub = "brw_vipweekly", .isSubcribe = true};
    MenuManager::Instance()->formApePlanet->popupPlay->Init();
    Play("wait 0.3\nclean");
    CC_IAP::current->subInformation.reset();
  }

  void CheckResults() {
    Begin("ape hero=0");
    Finish(Enemy());
    Play("until FormResultApePlanet 15\nwait 1\nclean");
    Begin("ape hero=0");
    Finish(Hero());
    Play("until FormResultApePlanet 15\nwait 1\nclean");
    Begin("challenge hero=0");
    Finish(Enemy());
    Play("until FormResultChallengeDaily 15\nwait 1\nclean");
    Begin("challenge hero=0");
    Match().isSaveMe = true;  // No revive offer.
    Finish(Hero());
    Play("until FormResultChallengeDaily 15\nwait 1\nclean");
  }
  /// The review presentation's forms: the two raid bosses' entries, each bought, and a win without PvP coins.
  void CheckReviewForms() {
    Play("until PopupDaillyChallenge 10\nwait 0.8\ntap PopupDaillyChallenge/_OnClickClose\nwait 0.8");
    CC_Interface::current->isForReview = true;
    MenuManager::Instance()->formMenu->Open();
    for (const char* boss : {"1", "2"}) {
      Play(fmt::format(R"(until FormMenu/_OnClickOpenDailyRaidBoss:{0} 6
                          tap FormMenu/_OnClickOpenDailyRaidBoss:{0}
                          until PopupDaillyChallenge
                          wait 0.8
                          clean
                          tap PopupDaillyChallenge/_OnClickClose
                          wait 0.8)",
                       boss));
    }
    Begin("challenge review=1 hero=0");
    Finish(Enemy());
    Play("until FormResultChallengeDaily 15\nwait 1\nclean");
  }
};

class DailyApeResults : public DailyApeScreens {};
class DailyApeResultsSlow : public DailyApeScreens {};

TEST_P(DailyApeScreens, Entries) { CheckEntries(); }
TEST_P(DailyApeResults, WonAndLost) { CheckResults(); }
TEST_P(DailyApeResultsSlow, WonAndLost) { CheckResults(); }
class DailyReviewForms : public DailyApeScreens {};
TEST_P(DailyReviewForms, EntriesAndWin) { CheckReviewForms(); }

INSTANTIATE_TEST_SUITE_P(EveryLanguageAndSize, DailyApeScreens, testing::ValuesIn(ScreenLooks(kEverySize)),
                         ScreenLookName);
INSTANTIATE_TEST_SUITE_P(EveryLanguage, DailyApeResults, testing::ValuesIn(ScreenLooks({kNarrowest})), ScreenLookName);
INSTANTIATE_TEST_SUITE_P(EveryLanguage, DailyReviewForms, testing::ValuesIn(ScreenLooks({kNarrowest})), ScreenLookName);
INSTANTIATE_TEST_SUITE_P(EveryLanguageAndWiderSize, DailyApeResultsSlow, testing::ValuesIn(ScreenLooks(kWiderSizes)),
                         ScreenLookName);

}  // namespace
}  // namespace brawlora
