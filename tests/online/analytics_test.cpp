/*
 * Runs the analytics start and the push messages against a fake service in a bare engine, with the
 * log captured line by line. Entering the Menu scene creates a CC_Analytics, which asks the fake
 * for its dependencies and, if they are available, turns collection and token registration on. The
 * tests then emit messages and tokens through the fake and compare what was logged; the last one
 * sends a token to a loopback server and reads what arrived. EnterMenu has to come first, since no
 * CC_Analytics exists before it.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/services/device.h"
#include "engine/services/settings.h"
#include "engine/services/store.h"
#include "online/analytics/cc_analytics.h"
#include "tests/online/drain.h"
#include "tests/online/loopback_server.h"

namespace brawlora {
namespace {

using Lines = std::vector<std::string>;

struct FakeAnalytics : AnalyticsService {
  void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override {
    ++checks;
    // Answers within the call, so the start never waits for a later reply.
    done(status);
  }
  void SetAnalyticsCollectionEnabled(bool on) override { collecting = on; }
  void SetTokenRegistrationOnInitEnabled(bool on) override { registering = on; }

  DependencyStatus status = DependencyStatus::Available;
  int checks = 0;
  bool collecting = false, registering = false;
};

class AnalyticsStart : public testing::Test {
 protected:
  AnalyticsStart() {
    auto service = std::make_unique<FakeAnalytics>();
    // The plain pointer is taken before the ownership moves away, so that the tests can still
    // steer the fake.
    fake = service.get();
    UseAnalyticsService(std::move(service));
    // The text is copied, because a view need not outlive the call.
    Log::Written().Connect(listener, [this](Log::Level, std::string_view line) { lines.emplace_back(line); });
    Scene::Register("Menu", [] { GameObject::Create("Analytics").Add<CC_Analytics>(); });
  }

  /// A visit of the menu scene, which brings its own copy of the service object.
  void EnterMenu() {
    Scene::Load("Menu");
    engine.Tick();
    engine.Tick();
  }

  /// What was logged from here on.
  Lines Logged(const std::function<void()>& action) {
    // Drops the lines of the start, so that the result holds only what the action logged.
    lines.clear();
    action();
    return lines;
  }

  // Declared first, so it exists before the other members and is destroyed after them.
  Engine engine;
  FakeAnalytics* fake = nullptr;
  const Object listener;
  Lines lines;
};

TEST_F(AnalyticsStart, StartsOnceAndThenOnlyLogsWhatArrives) {
  EnterMenu();
  EnterMenu();
  EXPECT_EQ(fake->checks, 1) << "the second visit's copy checked again";
  EXPECT_TRUE(fake->collecting);
  EXPECT_TRUE(fake->registering);
  ASSERT_TRUE(CC_Analytics::current);
  EXPECT_TRUE(CC_Analytics::current->isInit_messaging);
  // Searched for and not compared as a whole, since `lines` has been collecting from the
  // constructor on.
  EXPECT_NE(std::ranges::find(lines, "Push Messaging Initialized"), lines.end());

  // The data is given as b, a and logged as a, b: the entries come out in the order of their keys.
  PushMessage full{.notification = PushNotification{"Sale", "Half price today"},
                   .from = "promo",
                   .link = "https://example.org/sale",
                   .data = {{"b", "2"}, {"a", "1"}}};
  EXPECT_EQ(Logged([&] { fake->messageReceived.Emit(full); }),
            (Lines{"Received a new message", "title: Sale", "body: Half price today", "from: promo",
                   "link: https://example.org/sale", "data:", "  a: 1", "  b: 2"}));
  // Parts that are absent get no line, not even an empty label.
  EXPECT_EQ(Logged([&] { fake->messageReceived.Emit({}); }), Lines{"Received a new message"});
}

TEST_F(AnalyticsStart, ThePushTokenIsNeverWrittenWhole) {
  EnterMenu();
  EXPECT_EQ(Logged([&] { fake->tokenReceived.Emit("dX3kP0q9:APA91bHzQ7e2"); }),
            Lines{"Received Registration Token: ***Q7e2"});
  // Five characters are too few to show a tail, so only the stars remain; the longer token above
  // keeps its last four.
  EXPECT_EQ(Logged([&] { fake->tokenReceived.Emit("short"); }), Lines{"Received Registration Token: ***"});
}

TEST_F(AnalyticsStart, AMissingDependencyStopsTheStart) {
  // Set before the menu is entered, because the check reads it during the start.
  fake->status = DependencyStatus::UnavailableMissing;
  EnterMenu();
  EXPECT_NE(std::ranges::find(lines, "Could not resolve all analytics dependencies: UnavailableMissing"), lines.end());
  EXPECT_FALSE(fake->collecting);
  EXPECT_FALSE(CC_Analytics::current->isInit_messaging);
  // After a stopped start an arriving token is not even logged.
  EXPECT_TRUE(Logged([&] { fake->tokenReceived.Emit("dX3kP0q9:APA91bHzQ7e2"); }).empty());
}

TEST_F(AnalyticsStart, AReportedTokenIsRememberedOnlyWhenTheServerTookIt) {
  LoopbackServer server;
  // Only the refusal is set up; /token is left to the server's default answer, which counts as
  // accepted.
  server.Answer("/refused", 500, "no");
  Device().applicationIdentifier = "example.brawlora";
  EnterMenu();
  // The & and = would cut the query apart if they were not escaped, so reading the token back
  // whole proves the escaping.
  const std::string token = "dX3kP0q9:APA91b&Hz=Q7e2";
  // The refusal goes first: after a success the stored 1 would hide whether a refused token is
  // remembered.
  for (const auto& [path, taken] : {std::pair{"/refused", false}, {"/token", true}}) {
    Settings::Set("push_token_url", server.Base() + path);
    lines.clear();
    CC_Analytics::current->SendTokenPush(token);
    // The request runs on its own, so it has to finish before the server's record and the stored
    // mark are read.
    DrainRequests(engine);
    const std::vector<SeenRequest> seen = server.Seen(path);
    ASSERT_EQ(seen.size(), 1u) << path;
    EXPECT_EQ(seen[0].Query("fbKey"), token);
    EXPECT_EQ(seen[0].Query("pkgName"), "example.brawlora");
    EXPECT_EQ(PlainPrefs().GetInt("SentTokenPush"), taken ? 1 : 0) << path;
    // This piece has only letters and digits, so it would be found in an escaped token as well as
    // in a plain one.
    EXPECT_TRUE(std::ranges::none_of(lines, [](const std::string& line) { return line.find("APA91b") != line.npos; }));
  }
}

}  // namespace
}  // namespace brawlora
