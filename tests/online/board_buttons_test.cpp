// Each mode's screen leads to its own board: the ape planet's and the tower's start loading theirs when they open for
// a player with a name, or once the player has made one, and their buttons open them with the server's rows; the PvP
// lobby's button opens the PvP board with the player among its rows.
#include "menus/menu_manager.h"
#include "online/leaderboards/form_leaderboard.h"
#include "online/leaderboards/form_leaderboard_ape.h"
#include "online/leaderboards/form_leaderboard_power_mode.h"
#include "tests/support/play_test.h"

namespace brawlora {
namespace {

MenuManager& Menu() { return *MenuManager::Instance(); }

class BoardButtons : public PlayTest {
 protected:
  BoardButtons() {
    options.server = true;
    options.serverPlayers = 6;
    options.set = {"keyTutorialInGame=int:1", "keyTutorialUpgrade=int:1", "levelStoryMax_=int:60",
                   "keyEndSeasonPvp2=int:1"};
  }

  /// Waits for a board to show the server's rows, five of them, under its own score.
  void ExpectRows(const std::string& board, const std::string& score) {
    Play("until " + board + "\nwait 1.5\nexpect texts lacks Loading");
    const std::string texts = Play("screen")["texts"].Dump();
    EXPECT_NE(texts.find('"' + score + '"'), std::string::npos) << board << " " << texts;
    EXPECT_NE(texts.find(R"("5")"), std::string::npos) << board << " " << texts;
  }
};

TEST_F(BoardButtons, EachModesButtonOpensItsOwnBoard) {
  options.set.push_back("keyNamePlayer=text:Orla");
  Play(R"(until FormMenu 20
          tap FormMenu/_OnClickPlay
          until FormSelectMode
          tap FormSelectMode/_OnClickTournamentMode
          until FormApePlanet)");
  EXPECT_TRUE(Menu().formLeaderboardApe->isLoaded) << "loading as the screen opens";
  Play("wait 1\ntap FormApePlanet/_OnClickOpenLeaderboard");
  ExpectRows("FormLeaderboardApe", "RAID SCORE");
  Play(R"(tap FormLeaderboardApe/Close
          wait 0.6
          tap FormApePlanet/Close
          until FormSelectMode
          tap FormSelectMode/_OnClickPowerMode
          until FormTowerMode)");
  EXPECT_TRUE(Menu().formLeaderboardPowerMode->isLoaded) << "loading as the screen opens";
  Play("wait 1\ntap FormTowerMode/_OnClickOpenLeaderboard");
  ExpectRows("FormLeaderboardPowerMode", "HIGHEST STAGE");
  Play(R"(tap FormLeaderboardPowerMode/Close
          wait 0.6
          tap FormTowerMode/_OnClickBack
          until FormSelectMode
          tap FormSelectMode/_OnClickPvp
          until FormPvP/_OnGetLeaderboard
          tap FormPvP/_OnGetLeaderboard)");
  ExpectRows("FormLeaderboard", "PVP POINTS");
  Play("expect texts has Orla");
}

TEST_F(BoardButtons, AScreenThatAskedForANameLoadsItsBoardOnceItIsMade) {
  Play(R"(until FormMenu 20
          tap FormMenu/_OnClickPlay
          until FormSelectMode
          tap FormSelectMode/_OnClickTournamentMode
          until PopupCreateName/_OnClickCreateName)");
  EXPECT_FALSE(Menu().formLeaderboardApe->isLoaded);
  Play("tap PopupCreateName/_OnClickCreateName\nwait 0.6");
  EXPECT_TRUE(Menu().formLeaderboardApe->isLoaded);
}

}  // namespace
}  // namespace brawlora
