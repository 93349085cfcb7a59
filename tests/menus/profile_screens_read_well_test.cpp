// The leaderboards and the profile popups in every language, at the narrowest, the design and the widest screens, with
// a local server that ranks three dozen players: nothing cut off, outside its box, missing or overlapping.
#include <fmt/core.h>

#include <string>
#include <vector>

#include "tests/support/play_test.h"

namespace brawlora {
namespace {

struct Look {
  int language;
  Vec2 size;
};

class ProfileScreensReadWell : public PlayTest, public testing::WithParamInterface<Look> {
 protected:
  ProfileScreensReadWell() {
    options.engine.screenSize = GetParam().size;
    options.server = true;
    options.serverPlayers = 36;
    options.set = {"keyTutorialInGame=int:1", "keyTutorialUpgrade=int:1", "keyNamePlayer=text:Stick0112233445",
                   "keyIDNational=int:13", fmt::format("keyLanguage=int:{}", GetParam().language)};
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

std::string Name(const testing::TestParamInfo<Look>& info) {
  constexpr const char* kNames[] = {"English", "Vietnamese", "Japanese", "Portuguese", "Spanish"};
  return fmt::format("{}_{}x{}", kNames[info.param.language], int(info.param.size.x), int(info.param.size.y));
}

std::vector<Look> Looks() {
  std::vector<Look> looks;
  for (int language = 0; language < 5; ++language) {
    for (const Vec2 size : {Vec2{1024, 768}, Vec2{1280, 720}, Vec2{2340, 1080}}) looks.push_back({language, size});
  }
  return looks;
}

INSTANTIATE_TEST_SUITE_P(EveryLanguageAndSize, ProfileScreensReadWell, testing::ValuesIn(Looks()), Name);

}  // namespace
}  // namespace brawlora
