// The leaderboards and the profile popups in every language, at the narrowest, the design and the widest screens, with
// a local server that ranks three dozen players: nothing cut off, outside its box, missing or overlapping.
#include <fmt/core.h>

#include "tests/support/screen_check.h"

namespace brawlora {
namespace {

class ProfileScreensReadWell : public ScreenCheck<> {
 protected:
  ProfileScreensReadWell() {
    options.server = true;
    options.serverPlayers = 36;
    Set({"keyTutorialInGame=int:1", "keyTutorialUpgrade=int:1", "keyNamePlayer=text:Stick0112233445",
         "keyIDNational=int:13"});
  }
};

TEST_P(ProfileScreensReadWell, TheBoardsAndTheProfilePopups) {
  Play("until FormMenu\nwait 1.5");
  for (const char* board : {"FormLeaderboard", "FormLeaderboardApe", "FormLeaderboardPowerMode"}) {
    SCOPED_TRACE(board);
    Play(fmt::format("open {0}\nwait 1.5\nclean\ntap {0}/Close\nwait 0.8", board));
  }
  Play(R"(open PopupCreateName
          wait 0.6
          clean
          tap PopupCreateName/_OnClickOpenNational
          wait 0.6
          clean
          tap PopupSelectNational/Close
          wait 0.8
          tap PopupCreateName/_OnClickOpenAvatar
          wait 0.6
          clean
          tap PopupSelectAvatar/Close
          wait 0.8
          tap PopupCreateName/Close
          wait 0.8
          open PopupChangeInforUser
          wait 0.6
          clean
          tap PopupChangeInforUser/name
          type Rex
          key Return down
          key Return up
          tap PopupChangeInforUser/_OnCheckEditName
          wait 0.3
          clean
          tap PopupChangeInforUser/_OnCancelChangeName
          tap PopupChangeInforUser/_OnSelectTabs:1
          wait 0.3
          clean)");
}

INSTANTIATE_TEST_SUITE_P(EveryLanguageAndSize, ProfileScreensReadWell, testing::ValuesIn(ScreenLooks(kEverySize)),
                         ScreenLookName);

}  // namespace
}  // namespace brawlora
