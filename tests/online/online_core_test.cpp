/*
 * Checks the online core against a loopback server: the notice sent at launch, the event reports,
 * plain posts and gets, and what the log keeps of them. The fixture fills in the device facts and
 * settings first, because the launch takes its values from them. `Launch` starts the core and
 * drains its requests; reports made afterwards carry the country, version and platform taken up
 * then. Bodies are compared as whole text, so the order of the fields counts as well as their
 * values.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/services/device.h"
#include "engine/services/settings.h"
#include "online/logger/log_manager.h"
#include "online/net/dictionary_utils.h"
#include "online/net/net_behaviour.h"
#include "online/net/net_manager.h"
#include "tests/online/drain.h"
#include "tests/online/loopback_server.h"

namespace brawlora {
namespace {

using namespace QLNetWork;

constexpr const char* kAccessKey = "6f1c2a4e-93b1-4d0e-8b5a-2c7e9d1f0a36";
// Travels in the query of the logger's address, whereas the access key goes in a header. The log
// test looks for both.
constexpr const char* kLoggerKey = "Q7x2Lm9Pz4Rt8Vw1Ks6Nd3Hy5Bc0Fg2J";
// The tail shared by the expected reports. It repeats the region, version and platform that the
// fixture sets and must change with them.
constexpr const char* kClientFacts = R"("country":"VN","version":"1.4","platform":"linux")";

class OnlineCore : public testing::Test {
 protected:
  OnlineCore() {
    DeviceFacts& device = Device();
    device.identifier = "d3v1ce";
    device.region = "VN";
    device.timeZone = "Asia/Ho_Chi_Minh";
    device.applicationVersion = "1.4";
    device.applicationIdentifier = "org.brawlora.test";
    device.platform = "linux";
    Settings::Set("access_key", kAccessKey);
    Settings::Set("remote_api_url", server.Base());
    // The setting's name ends in the application identifier, so it has to match the one given to
    // the device above.
    Settings::Set("event_logger.org.brawlora.test", server.Base() + "/?apikey=" + kLoggerKey);
  }

  void Drain() { DrainRequests(run); }

  /// As the game's launch does it: the long-lived object starts the core when it first runs.
  void Launch() {
    NetBehaviour::Instance();
    Drain();
  }

  static std::int64_t Now() { return Clock::Now().Milliseconds(); }

  LoopbackServer server;
  Engine run;
};

TEST_F(OnlineCore, TheLaunchTellsTheRemoteApiWhoPlays) {
  // The launch ticks the engine, so the exact stamp is not known beforehand. It is read back from
  // the body, bounded by the clock before and after, and then used to build the expected text.
  const std::int64_t before = Now();
  Launch();
  const NetManager& core = NetManager::Instance();
  EXPECT_EQ(core.uri, server.Base() + "/?apikey=" + kLoggerKey);
  EXPECT_EQ(core.country + core.version + core.platform, "VN1.4linux");

  const std::vector<SeenRequest> seen = server.Seen("/api/user.jsp");
  ASSERT_EQ(seen.size(), 1u);
  const SeenRequest& notify = seen[0];
  const std::int64_t stamp = Json::Parse(notify.body)->operator[]("clientTime").AsInt64();
  EXPECT_GE(stamp, before);
  EXPECT_LE(stamp, Now());
  EXPECT_EQ(notify.method, "POST");
  // The request id is the stamp followed by the device identifier: a stamp of 1000 gives
  // "1000d3v1ce". Doubled braces are how fmt writes single ones.
  EXPECT_EQ(notify.body, fmt::format(R"({{"clientTime":{0},"request_id":"{0}d3v1ce","player_id":"d3v1ce",)"
                                     R"("player_name":"d3v1ce","version":"1.4","platform":"linux","country":"VN",)"
                                     R"("timezone":"Asia/Ho_Chi_Minh"}})",
                                     stamp));
  EXPECT_EQ(notify.Header("access-key"), kAccessKey);
  EXPECT_EQ(notify.Header("Accept"), "text/json");
  EXPECT_EQ(notify.Header("Content-Type"), "application/json");
  EXPECT_EQ(notify.Header("Transfer-Encoding"), "chunked");
}

TEST_F(OnlineCore, ReportsReachTheLoggerInTheirWireFormWithoutTheAccessKey) {
  Launch();
  // Each entry pairs a call with the fields expected between the time stamp and the client facts;
  // the loop below adds those two.
  const struct {
    std::function<void()> send;
    std::string fields;
  } reports[] = {
      {[] { LogManager::LogLevel(12, LevelDifficulty::Normal, 37, PassLevelStatus::Repass, "storymode"); },
       R"("level":12,"difficulty":"normal","duration":37,"status":"repass","where":"storymode")"},
      {[] { LogManager::LogLevel(3, LevelDifficulty::God, 0, PassLevelStatus::FailAfterPassed, ""); },
       R"("level":3,"difficulty":"god","duration":0,"status":"failafterpassed","where":"")"},
      {[] { LogManager::LogInApp("brw_coin1", "0,99 €", "iapshop", 4); },
       R"("productId":"brw_coin1","transactionId":"","purchaseToken":"","currencyCode":"","price":"0,99 €",)"
       R"("where":"iapshop","level":4)"},
      // The flow and the item go out in lower case, the currency as the caller wrote it, and 0 is sent too.
      {[] { LogManager::LogResource("Source", "joinCommunity", "NONE", "coinPvP", 0, 7); },
       R"("flowType":"source","itemType":"joincommunity","itemId":"none","currency":"coinPvP","amount":0,"level":7)"},
      {[] { LogManager::LogAds(AdsType::RewardedVideo, "rewardads_saveme", 3); },
       R"("sessionId":"","type":"RewardedVideo","adId":"","adSource":"","adName":"","adWhere":"rewardads_saveme",)"
       R"("level":3)"},
  };
  for (const auto& report : reports) {
    // No tick may come between this reading and the send, as the body is expected to hold exactly
    // this value.
    const std::int64_t stamp = Now();
    report.send();
    Drain();
    const std::vector<SeenRequest> seen = server.Seen("/");
    ASSERT_FALSE(seen.empty());
    // The list still holds the earlier reports sent to the same path, so the newest is the last
    // one.
    const SeenRequest& sent = seen.back();
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.body, fmt::format(R"({{"clientTime":{},{},{}}})", stamp, report.fields, kClientFacts));
    EXPECT_EQ(sent.Query("apikey"), kLoggerKey);
    EXPECT_EQ(sent.Header("access-key"), "");
  }
  // Five calls make five requests, so no report was sent twice.
  EXPECT_EQ(server.Seen("/").size(), std::size(reports));
}

TEST_F(OnlineCore, AReportMadeBeforeTheLaunchCarriesTheDefaults) {
  CSLevelLog early;
  early.level = 1;
  const Json json = early.ToJson();
  ASSERT_FALSE(json.Entries().empty());
  // The message's own fields stand between the shared ones: the time stamp comes first and the
  // client facts close the object.
  EXPECT_EQ(json.Entries().front().first, "clientTime");
  EXPECT_EQ(json.Entries().back().first, "platform");
  // The fixture has already set VN, 1.4 and linux. Getting the defaults instead shows that a
  // message does not read the device itself but relies on the launch.
  EXPECT_EQ(json["country"].AsString() + json["version"].AsString() + json["platform"].AsString(), "EN1.0PC");
}

TEST_F(OnlineCore, AnHttpErrorAnswersAPostButFailsAGet) {
  server.Answer("/broken", 500, "try later");
  server.Answer("/missing", 404, "no such page");
  NetBehaviour& net = *NetBehaviour::Instance();
  std::vector<std::string> heard;
  // Makes a callback that notes its label, the status and the body. The label is captured by value
  // because the callback outlives this call; `heard` lives until the test ends.
  const auto hear = [&](std::string what) {
    return [&heard, what](const HttpResponse& response) {
      heard.push_back(fmt::format("{} {} {}", what, response.status, response.body));
    };
  };
  // With false as the third argument the post goes out without the access key, as the last header
  // check confirms.
  net.Send(server.Base() + "/broken", "{}", false, hear("post answered"));
  net.Get(server.Base() + "/missing", hear("get answered"), hear("get failed"));
  net.Get(server.Base() + "/found", hear("get answered"), hear("get failed"));
  Drain();
  // The three requests are under way together and may end in any order, so the notes are sorted
  // before the comparison.
  std::ranges::sort(heard);
  EXPECT_EQ(heard, (std::vector<std::string>{"get answered 200 {}", "get failed 404 no such page",
                                             "post answered 500 try later"}));
  EXPECT_EQ(server.Seen("/found").at(0).Header("access-key"), kAccessKey);
  EXPECT_EQ(server.Seen("/broken").at(0).Header("access-key"), "");
  EXPECT_EQ(DictionaryUtils::MD5Hash("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

/// A request that carries a code and its signature, as a redeemed gift does.
class CSSigned : public CSServerMessage {
 public:
  std::string code = "GIFT-2027-ORCA", sign = "5f73bbd8c810d082";

 protected:
  // One secret stands at the top level and one inside a nested object, so hiding them has to reach
  // into objects. The id beside the signature must stay readable.
  Json::Members Fields() const override {
    return {{"code", code}, {"player", Json::Object({{"sign", sign}, {"id", "d3v1ce"}})}};
  }
};

TEST_F(OnlineCore, TheLogKeepsNoSecretThatTheWireCarries) {
  Launch();
  std::vector<std::string> lines;
  const Object listener;
  // Connected after the launch, so `lines` holds what the two sends below write.
  Log::Written().Connect(listener, [&](Log::Level, std::string_view line) { lines.emplace_back(line); });
  const CSSigned message;
  NetManager::Instance().Send(server.Base() + "/redeem?apikey=" + kLoggerKey, true, message);
  // Nothing is expected to listen on port 1, so this send fails and brings the failure message
  // into the log as well.
  NetManager::Instance().Send(std::string("http://127.0.0.1:1/refused?apikey=") + kLoggerKey, true, message);
  Drain();

  EXPECT_EQ(server.Seen("/redeem").at(0).body,
            fmt::format(R"({{"clientTime":{},"code":"GIFT-2027-ORCA","player":{{"sign":"5f4dcc3b5aa765d6",)"
                        R"("id":"d3v1ce"}}}})",
                        message.clientTime));
  const auto logged = [&](std::string_view text) {
    return std::ranges::any_of(lines, [&](const std::string& line) { return line.find(text) != line.npos; });
  };
  EXPECT_TRUE(logged(R"("code":"***","player":{"sign":"***","id":"d3v1ce"})"));
  // A failed request is logged by its address with the query cut off, since the query holds the
  // logger key.
  EXPECT_TRUE(logged("http://127.0.0.1:1/refused: "));
  for (const char* secret : {kLoggerKey, kAccessKey, "GIFT-2027-ORCA", "5f73bbd8c810d082"}) {
    EXPECT_FALSE(logged(secret)) << secret;
  }
}

}  // namespace
}  // namespace brawlora
