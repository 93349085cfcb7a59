/*
 * Drives the NetController against a loopback HTTP server and checks both ends: the requests that
 * the server saw, and the callbacks or log lines that the game got. The fixture stores the
 * server's address before it creates the client, then ticks the engine once. A list request runs
 * as a routine on a component that the test creates, so it moves on when the test ticks the
 * engine. The last test checks number parsing alone and needs neither server nor engine.
 */
#include <gtest/gtest.h>
#include <chrono>
#include <functional>
#include <thread>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/game_object.h"
#include "engine/services/device.h"
#include "engine/services/settings.h"
#include "engine/services/store.h"
#include "engine/time/time.h"
#include "foundation/player/key_data.h"
#include "foundation/player/variable_system.h"
#include "online/leaderboards/net_controller.h"
#include "tests/online/drain.h"
#include "tests/online/loopback_server.h"

namespace brawlora {
namespace {

class LeaderboardClient : public testing::Test {
 protected:
  // The address is stored first so that the client cannot start with another one. The tick lets
  // the new component run before a test uses it.
  LeaderboardClient() {
    Device().identifier = "d3v1ce";
    Settings::Set("leaderboard_url", server.Base());
    client = &GameObject::Create("NetController").Add<NetController>();
    run.Tick();
  }

  /// Starts `request` on an object of the test's own and ticks until it has ended.
  template <class Request>
  void Fetch(Request request) {
    Component& caller = GameObject::Create("Caller").Add<Component>();
    const RoutineHandle running =
        caller.Run((client->*request)([this](const HttpResponse& reply) { successes.push_back(reply.body); },
                                      [this](const HttpResponse& reply) { errors.push_back(reply); }));
    // The sleep gives the server real time to answer while the game moves by one tick a round.
    // Without it the loop could use up the five seconds of game time in a moment and turn a good
    // answer into a timeout.
    while (running.IsRunning()) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      run.Tick();
    }
  }

  // Members are destroyed in reverse order, so the engine and the routines in it go before the
  // server they talk to.
  LoopbackServer server;
  Engine run;
  NetController* client = nullptr;
  std::vector<std::string> successes;
  std::vector<HttpResponse> errors;
};

TEST_F(LeaderboardClient, TheProfileIsPostedAsCompactJsonInItsKeyOrder) {
  Prefs().SetString(KeyData::keyNamePlayer, "Mira");
  Prefs().SetInt(KeyData::keyIDNational, 4);
  // The digit at the end of the key is the league's index from 0: the numbers for 1 land second in
  // the dash-joined lists of seven, those for 6 land last.
  Prefs().SetInt(std::string(KeyData::keyCountMatchLeague) + "1", 3);
  Prefs().SetInt(std::string(KeyData::keyCountMatchWinLeague) + "1", 2);
  // League 6 has matches but no stored win, so the missing key counts as 0 wins and its rate is 0.
  Prefs().SetInt(std::string(KeyData::keyCountMatchLeague) + "6", 12);
  VariableSystem::Coins = 120;
  client->SendDataToServer();
  DrainRequests(run);

  const std::vector<SeenRequest> seen = server.Seen("/brawlora/api/user/index.php");
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].method, "POST");
  EXPECT_EQ(seen[0].Header("Content-Type"), "application/json");
  EXPECT_EQ(seen[0].Header("Accept"), "text/json");
  const std::string body = seen[0].body;
  // Two wins in three matches are 66 per cent; a league without matches is 0.
  EXPECT_NE(body.find(R"("Id":"d3v1ce","Name":"Mira","IdNational":4,"IdAvt":0,"Coin":120,)"), std::string::npos)
      << body;
  // 2 * 100 / 3 is 66.67, so 66 means that the rate is cut off and not rounded to 67.
  EXPECT_NE(body.find(R"("WinRate":"0-66-0-0-0-0-0","MatchWon":"0-2-0-0-0-0-0","MatchPlayed":"0-3-0-0-0-0-12",)"),
            std::string::npos)
      << body;
  const Json json = *Json::Parse(body);
  std::vector<std::string> keys;
  for (const auto& [key, value] : json.Entries()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"Id", "Name", "IdNational", "IdAvt", "Coin", "PvpPoint", "PvpCoin",
                                            "WinRate", "MatchWon", "MatchPlayed", "MaxLevelUnlocked", "MaxDPS",
                                            "CharUnlocked", "CharStrongest", "BPCharStrongest", "TotalBP",
                                            "StagePowerChallenge", "RaidScore"}));
}

TEST_F(LeaderboardClient, EachListIsAPlainGetAndAnHttpErrorFailsIt) {
  // The other three paths have no scripted answer and get the server's default, a 200 with an
  // empty object. That accounts for three of the four expected successes.
  server.Answer("/brawlora/api/user/getleaderboard.php", 200, R"({"data":[{"Id":"a"}]})");
  server.Answer("/brawlora/api/user/getmyrank.php", 500, "down");
  Fetch(&NetController::IEGetLeaderboard);
  Fetch(&NetController::IEGetLeaderboardStage);
  Fetch(&NetController::IEGetLeaderboardApeMode);
  Fetch(&NetController::IEGetRandomUser);
  Fetch(&NetController::IEGetYourRank);

  // Fetch ends one request before the next starts, so the bodies stand in the order of the calls.
  EXPECT_EQ(successes, (std::vector<std::string>{R"({"data":[{"Id":"a"}]})", "{}", "{}", "{}"}));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].status, 500);
  for (const char* path : {"/brawlora/api/user/getleaderboard.php", "/brawlora/api/user/getleaderboardStage.php",
                           "/brawlora/api/user/getleaderboardApeMode.php", "/brawlora/api/user/getrandomuser.php",
                           "/brawlora/api/user/getmyrank.php"}) {
    const std::vector<SeenRequest> seen = server.Seen(path);
    ASSERT_EQ(seen.size(), 1u) << path;
    EXPECT_EQ(seen[0].method, "GET");
    EXPECT_TRUE(seen[0].query.empty());
    EXPECT_EQ(seen[0].Header("access-key"), "");
  }
}

TEST_F(LeaderboardClient, AnAnswerLaterThanFiveSecondsOfGameTimeIsATimeOut) {
  // The server holds its answer until the game has given up.
  constexpr const char* kStage = "/brawlora/api/user/getleaderboardStage.php";
  server.Hold(kStage);
  Component& caller = GameObject::Create("Caller").Add<Component>();
  const RoutineHandle running =
      caller.Run(client->IEGetLeaderboardStage([this](const HttpResponse& reply) { successes.push_back(reply.body); },
                                               [this](const HttpResponse& reply) { errors.push_back(reply); }));
  // There is no sleep here, unlike in Fetch: the limit counts game time, so the ticks alone bring
  // it on.
  int ticks = 0;
  while (running.IsRunning()) {
    run.Tick();
    ++ticks;
  }
  // The held answer goes out after the routine has ended, and the drain gives it the chance to
  // arrive. An empty success list and a single error then show that it was dropped.
  server.Release(kStage);
  DrainRequests(run);
  EXPECT_TRUE(successes.empty());
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NEAR(ticks, 5 * Time::kTicksPerSecond, 2);
}

TEST_F(LeaderboardClient, EachListLogsItsFailureInItsOwnWay) {
  using WebCallback = NetController::WebCallback;
  using Request = Routine (NetController::*)(WebCallback, WebCallback);
  // Lines are compared whole, leading blank and spelling included, so these texts must match the
  // client's letter for letter.
  constexpr const char* kTimeout = " --------Respone Timeout";
  constexpr const char* kTimedOut = "---ERROR RESPONE---: Timeout";
  constexpr const char* kDown = "---ERROR RESPONE---: HTTP 500";
  // `handled` says whether an error callback is passed, `timesOut` chooses a held answer over a
  // 500, and `lines` are the expected error lines in order.
  struct Case {
    Request request;
    const char* path;
    bool handled;
    bool timesOut;
    std::vector<std::string> lines;
  };
  // An HTTP error is logged only when nobody handles it, for all three requests. They differ on a
  // timeout: the leaderboard logs its own line either way and adds the general one if unhandled,
  // the stage list logs one or the other, and the rank stays silent if handled.
  const Case cases[] = {
      {&NetController::IEGetLeaderboard, "getleaderboard.php", true, false, {}},
      {&NetController::IEGetLeaderboard, "getleaderboard.php", true, true, {kTimeout}},
      {&NetController::IEGetLeaderboard, "getleaderboard.php", false, false, {kDown}},
      {&NetController::IEGetLeaderboard, "getleaderboard.php", false, true, {kTimeout, kTimedOut}},
      {&NetController::IEGetLeaderboardStage, "getleaderboardStage.php", true, false, {}},
      {&NetController::IEGetLeaderboardStage, "getleaderboardStage.php", true, true, {kTimeout}},
      {&NetController::IEGetLeaderboardStage, "getleaderboardStage.php", false, false, {kDown}},
      {&NetController::IEGetLeaderboardStage, "getleaderboardStage.php", false, true, {kTimedOut}},
      {&NetController::IEGetYourRank, "getmyrank.php", true, false, {}},
      {&NetController::IEGetYourRank, "getmyrank.php", true, true, {}},
      {&NetController::IEGetYourRank, "getmyrank.php", false, false, {kDown}},
      {&NetController::IEGetYourRank, "getmyrank.php", false, true, {kTimedOut}},
  };
  for (const Case& each : cases) {
    const std::string path = std::string("/brawlora/api/user/") + each.path;
    if (each.timesOut) {
      server.Hold(path);
    } else {
      server.Answer(path, 500, "down");
    }
    std::vector<std::string> lines;
    const Object listener;
    Log::Written().Connect(listener, [&](Log::Level level, std::string_view line) {
      if (level == Log::Level::Error) lines.emplace_back(line);
    });
    Component& caller = GameObject::Create("Caller").Add<Component>();
    // The success callback is empty because no case succeeds; an empty error callback is what
    // makes a case unhandled.
    const RoutineHandle running = caller.Run(std::invoke(
        each.request, *client, WebCallback(), each.handled ? WebCallback([](const HttpResponse&) {}) : WebCallback()));
    while (running.IsRunning()) {
      if (!each.timesOut) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      run.Tick();
    }
    // The path must be free again before the next case, which may script a 500 for the same one.
    if (each.timesOut) server.Release(path);
    DrainRequests(run);
    EXPECT_EQ(lines, each.lines) << each.path << (each.handled ? " handled" : " unhandled")
                                 << (each.timesOut ? " timing out" : " failing");
  }
}

TEST_F(LeaderboardClient, ASecondClientInTheSceneGivesWayAndTheFirstStaysRegistered) {
  // A Ref turns false once its object is destroyed, so it can still be asked after the tick that
  // removes the duplicate.
  const Ref<GameObject> second = GameObject::Create("Second");
  second->Add<NetController>();
  run.Tick();
  EXPECT_EQ(NetController::instance.Get(), client);
  EXPECT_FALSE(second);
}

TEST(LeaderboardNumbers, ValuesAreReadThroughTheirTextLeniently) {
  EXPECT_EQ(NetController::ReadNumber(Json("1234")), 1234);
  EXPECT_EQ(NetController::ReadNumber(Json(12.5)), 12.5);
  // "12abc" gives 0 and not 12, so the whole text has to parse. "1e999" is beyond the range of a
  // double and gives 0 rather than infinity.
  for (const Json& bad : {Json("NULL"), Json(""), Json("12abc"), Json(), Json::List(), Json("1e999")}) {
    EXPECT_EQ(NetController::ReadNumber(bad), 0) << bad.Dump();
  }
}

}  // namespace
}  // namespace brawlora
