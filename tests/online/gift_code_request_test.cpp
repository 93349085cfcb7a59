/*
 * Sends gift codes through NetManager without any screen and checks both ends: the signed body
 * that reaches the server, and which replies reach OnCallbackGiftCode. The fixture's listener
 * parses each reply it is told of into `heard`. A test first sets the address and, where it
 * matters, the access key, then sends and drains, because `heard` and the server's list are
 * complete only once no request is in flight.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <thread>

#include "engine/engine.h"
#include "engine/services/device.h"
#include "engine/services/settings.h"
#include "online/net/net_behaviour.h"
#include "online/net/net_manager.h"
#include "tests/online/drain.h"
#include "tests/online/independent_md5.h"
#include "tests/online/loopback_server.h"
#include "tests/support/temp_folder.h"
#include "tools/local_server/local_server.h"

namespace brawlora {
namespace {

using namespace QLNetWork;

class GiftCodeRequest : public testing::Test {
 protected:
  // The identifier goes out as `playerId` and into the signature, so the exact body expected below
  // depends on it. A reply that does not parse is still recorded, as a default Json, so it cannot
  // slip past the counts.
  GiftCodeRequest() {
    Device().identifier = "d3v1ce";
    NetManager::Instance().OnCallbackGiftCode.Connect(
        listener, [this](const std::string& body) { heard.push_back(Json::Parse(body).value_or(Json())); });
  }

  void Drain() { DrainRequests(run); }

  // Declared first, so the engine exists before the listener and outlives it.
  Engine run;
  Object listener;
  std::vector<Json> heard;
};

TEST_F(GiftCodeRequest, TheSignedCodeIsPostedWithTheAccessKeyInItsWireForm) {
  LoopbackServer server;
  Settings::Set("access_key", "k-1");
  Settings::Set("gift_code_url", server.Base());
  NetManager::SendGiftCode("ORCA 27");
  Drain();

  const std::vector<SeenRequest> seen = server.Seen("/api/giftcode/redeem.jsp");
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].method, "POST");
  EXPECT_EQ(seen[0].Header("access-key"), "k-1");
  const Json body = *Json::Parse(seen[0].body);
  const std::int64_t time = body["time"].AsInt64();
  EXPECT_LE(time - body["clientTime"].AsInt64(), 1);
  // The whole text is compared, so the order of the keys counts too. The two stamps are taken from
  // the body, since they cannot be known beforehand. The signature covers player, code, time and
  // key joined by asterisks: `d3v1ce*ORCA 27*<time>*k-1`.
  EXPECT_EQ(
      seen[0].body,
      fmt::format(R"({{"clientTime":{},"playerId":"d3v1ce","code":"ORCA 27","time":{},"sign":"{}"}})",
                  body["clientTime"].AsInt64(), time, IndependentMd5(fmt::format("d3v1ce*ORCA 27*{}*k-1", time))));
}

TEST_F(GiftCodeRequest, TheLocalServerGrantsACodeOnceAndEveryAnswerIsHeard) {
  TempFolder data;
  const local_server::LocalServer server({.dataFolder = data.Path()});
  Settings::Set("access_key", server.Keys().accessKey);
  Settings::Set("gift_code_url", server.Base());
  NetManager::SendGiftCode("ARENA50");
  Drain();
  NetManager::SendGiftCode("ARENA50");
  Drain();
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[0]["code"].AsInt(), 200);
  EXPECT_EQ(heard[0]["data"]["attrs"]["REWARD_GEM"].AsInt(), 50);
  EXPECT_EQ(heard[0]["data"]["attrs"]["REWARD_SOULTYPE"].AsInt(), 3);
  EXPECT_EQ(heard[1]["code"].AsInt(), 409);

  // A wrong key is refused, and the refusal is heard as an answer with its code.
  Settings::Set("access_key", "not-the-key");
  // The key is replaced here as well as in the settings, so neither place still holds the one the
  // server accepts.
  NetBehaviour::Instance()->accessKey = "not-the-key";
  NetManager::SendGiftCode("WELCOME");
  Drain();
  ASSERT_EQ(heard.size(), 3u);
  EXPECT_EQ(heard[2]["code"].AsInt(), 401);
}

TEST_F(GiftCodeRequest, AnAnswerWithoutACodeOrNotJsonOrNoAnswerIsDropped) {
  LoopbackServer server;
  Settings::Set("gift_code_url", server.Base());
  for (const char* body : {"", "{}", R"({"desc":"busy"})", R"({"code":200,"data":)", "<b>code</b>"}) {
    server.Answer("/api/giftcode/redeem.jsp", 200, body);
    NetManager::SendGiftCode("WELCOME");
    Drain();
  }
  // Nothing is expected to listen on this port, so the request ends without a reply.
  Settings::Set("gift_code_url", "http://127.0.0.1:1");
  NetManager::SendGiftCode("WELCOME");
  Drain();
  EXPECT_TRUE(heard.empty());
  // An HTTP error that carries a code is the server's answer all the same.
  Settings::Set("gift_code_url", server.Base());
  server.Answer("/api/giftcode/redeem.jsp", 500, R"({"code":500,"desc":"down"})");
  NetManager::SendGiftCode("WELCOME");
  Drain();
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0]["code"].AsInt(), 500);
}

}  // namespace
}  // namespace brawlora
