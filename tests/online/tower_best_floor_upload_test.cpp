// A best floor of the tower, new or reached again, reaches the stage board at once, through the public profile.
#include "engine/services/http.h"
#include "engine/services/settings.h"
#include "foundation/player/variable_system.h"
#include "modes/tower/popup_select_item.h"
#include "tests/battle/match_fixture.h"
#include "tests/online/loopback_server.h"

namespace brawlora {
namespace {

class TowerUpload : public MatchTest {
 protected:
  void WinFloorAndWait() {
    Finish(Enemy());
    // Waits for the requests as well as for the next floor, so that an upload has been answered
    // before the caller counts.
    ASSERT_TRUE(Game().WaitUntil([] { return !Match().isEndMatch && Http::RequestsInFlight() == 0; }, 20));
    Play("wait 4.1");
    if (Match().popupSelectItem->isOpened) Match().popupSelectItem->Close();
    Match().StartClock();
  }

  // Holds the uploads since the start, so the counts add up from floor to floor.
  std::vector<SeenRequest> Uploads() const { return server.Seen("/brawlora/api/user/index.php"); }

  LoopbackServer server;
};

TEST_F(TowerUpload, AFloorThatReachesTheBestIsUploadedAndOneBelowItIsNot) {
  // Has to come before `Game()`, which starts the game with the options as they stand. From level
  // 2 with a best of 4, the three wins reach floor 3 (no upload), floor 4 (the first) and floor 5
  // (the second).
  options.set = {"keyFloorSaved=int:4"};
  Game();
  Settings::Set("leaderboard_url", server.Base());
  Begin("tower level=2");
  Match().isTesting = true;
  WinFloorAndWait();
  EXPECT_TRUE(Uploads().empty()) << "floor 3 is below the best";
  WinFloorAndWait();
  ASSERT_EQ(Uploads().size(), 1u) << "floor 4 reaches the best again";
  EXPECT_NE(Uploads()[0].body.find(R"("StagePowerChallenge":4)"), std::string::npos) << Uploads()[0].body;
  WinFloorAndWait();
  const std::vector<SeenRequest> uploads = Uploads();
  ASSERT_EQ(uploads.size(), 2u);
  EXPECT_NE(uploads[1].body.find(R"("StagePowerChallenge":5)"), std::string::npos) << uploads[1].body;
}

}  // namespace
}  // namespace brawlora
