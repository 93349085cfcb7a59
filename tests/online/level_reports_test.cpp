/*
 * Plays matches to a win or a loss and reads back the level reports that the game posts. The
 * fixture points the event logger's address at a loopback server before the game starts, its
 * helpers bring a match to its end screen, and the tests compare what the server noted.
 */
#include <gtest/gtest.h>

#include "engine/services/settings.h"
#include "foundation/player/variable_system.h"
#include "modes/results/form_lose.h"
#include "modes/results/form_win.h"
#include "tests/battle/match_fixture.h"
#include "tests/online/loopback_server.h"

namespace brawlora {
namespace {

class LevelReports : public MatchTest {
 protected:
  LevelReports() {
    // The server notes a path without its query, so what is sent to this address is found under
    // "/".
    options.beforeStart = [this] { Settings::Set("event_logger.org.brawlora.game", server.Base() + "/?apikey=k"); };
  }

  void Win(const std::string& battle) {
    Begin(battle + " hero=0");
    Finish(Enemy());
    ASSERT_TRUE(Game().WaitUntil([] { return Match().formWin && Match().formWin->isOpened; }, 15));
  }

  void Lose(const std::string& battle) {
    Begin(battle + " hero=0");
    Match().isSaveMe = true;  // No revive offer.
    Finish(Hero());
    ASSERT_TRUE(Game().WaitUntil([] { return Match().formLose->isOpened; }, 15));
  }

  /// The level reports that the logger has received, in the order of their sending.
  std::vector<Json> Reports() const {
    // Other events reach the same path, such as the coin flow checked below; only a JSON body with
    // a "status" counts.
    std::vector<Json> reports;
    for (const SeenRequest& request : server.Seen("/")) {
      if (std::optional<Json> report = Json::Parse(request.body); report && report->Has("status")) {
        reports.push_back(*report);
      }
    }
    // Requests may be noted in another order than they were sent, so the client's own clock
    // decides.
    std::ranges::sort(reports, {}, [](const Json& report) { return report["clientTime"].AsInt64(); });
    return reports;
  }

  LoopbackServer server;
};

TEST_F(LevelReports, AFirstWinPassesAReplayRepassesAndALossFails) {
  // With 3 as the stored story maximum, winning level 3 is reported as a pass and winning level 2
  // as a repass.
  options.set = {"levelStoryMax_=int:3"};
  Win("story level=3");
  // Read before the next match begins, and cut to a whole number for the comparison with the
  // report.
  const int fought = static_cast<int>(Match().timeDuration);
  EXPECT_FALSE(Match().isRunningTime);
  Win("story level=2");
  Lose("story level=4");
  ASSERT_TRUE(Game().WaitUntil([this] { return Reports().size() == 3; }, 5));

  const std::vector<Json> reports = Reports();
  const auto summary = [](const Json& report) {
    return std::to_string(report["level"].AsInt()) + " " + report["status"].AsString() + " " +
           report["difficulty"].AsString() + " " + report["where"].AsString();
  };
  EXPECT_EQ(summary(reports[0]), "3 pass normal storymode");
  EXPECT_EQ(summary(reports[1]), "2 repass normal storymode");
  EXPECT_EQ(summary(reports[2]), "4 fail normal storymode");
  EXPECT_EQ(reports[0]["duration"].AsInt(), fought);
  EXPECT_GT(fought, 0);
  // The coins of the win come by the foundation's report, which the game passes on.
  const std::vector<SeenRequest> sent = server.Seen("/");
  EXPECT_TRUE(std::ranges::any_of(sent, [](const SeenRequest& request) {
    return request.body.find(R"("flowType":"source","itemType":"wingame_story","itemId":"none","currency":"coin")") !=
           std::string::npos;
  }));
}

TEST_F(LevelReports, OnlyTheStoryReportsItsLevels) {
  Win("versus");
  // Gives a report time to arrive; without the wait an empty list would prove little.
  Play("wait 1");
  EXPECT_TRUE(Reports().empty());
}

}  // namespace
}  // namespace brawlora
