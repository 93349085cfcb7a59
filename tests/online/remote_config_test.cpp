/*
 * Checks how a served configuration reaches the stored preferences and stays there. A launch or a
 * call to LoadRemoteConfig sends the request; a good reply with values is stored as text and
 * announced through a signal that the fixture counts. Other replies must leave both the text and
 * the count alone. LocalServer supplies real configurations, while LoopbackServer supplies
 * scripted replies and shows the query that was sent.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/engine.h"
#include "engine/services/device.h"
#include "engine/services/settings.h"
#include "engine/services/store.h"
#include "foundation/platform/links.h"
#include "foundation/platform/remote_config.h"
#include "online/net/net_behaviour.h"
#include "online/net/net_manager.h"
#include "tests/online/drain.h"
#include "tests/online/loopback_server.h"
#include "tests/support/temp_folder.h"
#include "tools/local_server/local_server.h"

namespace brawlora {
namespace {

using namespace QLNetWork;

class RemoteConfigRequest : public testing::Test {
 protected:
  RemoteConfigRequest() {
    Device().identifier = "d3v1ce";
    Links().remoteConfigReceived.Connect(listener, [this] { ++received; });
  }

  // Has to come before Launch, which sends its request with these settings.
  void PointAt(const local_server::LocalServer& server) {
    Settings::Set("access_key", server.Keys().accessKey);
    Settings::Set("remote_api_url", server.Base());
  }

  void Drain() { DrainRequests(run); }

  /// As at launch: the long-lived object starts the core, which asks for the configuration.
  void Launch() {
    NetBehaviour::Instance();
    Drain();
  }

  // Reads the saved text and not the manager's copy in memory, so a test sees what was really
  // stored.
  static std::string Stored() { return PlainPrefs().GetString(RemoteConfigManager::REMOTE_CONFIG_KEY); }

  TempFolder serverData;
  Engine run;
  Object listener;
  int received = 0;
};

TEST_F(RemoteConfigRequest, TheLaunchStoresTheServedConfigurationAndTellsTheFacade) {
  const local_server::LocalServer server(
      {.dataFolder = serverData.Path(), .remote = {"Adr_OnModeFake_NewVersion=true"}});
  PointAt(server);
  Launch();
  EXPECT_EQ(received, 1);
  const RemoteConfigData& config = RemoteConfigManager::Config();
  ASSERT_TRUE(config.data);
  EXPECT_EQ(config.code, "200");
  EXPECT_TRUE(config.data->Adr_OnModeFake_NewVersion);
  EXPECT_FALSE(config.data->isForReview_NewVersion);
  EXPECT_EQ(config.data->factorHpBossApeMode, 1);
  // Parsing the stored text gives the same data as the copy in memory, so nothing is lost by
  // saving it.
  EXPECT_EQ(RemoteConfigData::FromJson(Stored())->data, config.data);
}

TEST_F(RemoteConfigRequest, AReplyWithoutValuesOrAFailureKeepsTheLastGoodConfiguration) {
  {
    // The server lives for this block alone. It supplies the good configuration and is gone before
    // the scripted replies begin.
    const local_server::LocalServer server({.dataFolder = serverData.Path()});
    PointAt(server);
    Launch();
  }
  ASSERT_EQ(received, 1);
  const std::string good = Stored();
  // Makes sure that the text used for comparison holds real values; otherwise two empty texts
  // would pass as equal below.
  ASSERT_NE(good.find("turnOnGiftcode"), std::string::npos);

  LoopbackServer hostile;
  Settings::Set("remote_api_url", hostile.Base());
  // The ways a reply can be of no use: no body, no data, empty or null data, data of the wrong
  // type, JSON cut short, no JSON at all, and an error status. The 500 does carry a value, so the
  // status alone is enough to refuse it.
  const struct {
    int status;
    const char* body;
  } replies[] = {
      {200, ""},
      {200, "{}"},
      {200, R"({"code":"200","msg":"ok","data":{}})"},
      {200, R"({"code":"500","msg":"no data today","data":null})"},
      {200, R"({"code":"200","data":[1,2]})"},
      {200, R"({"code":"200","data":"version_IOS"})"},
      {200, R"({"code":"200","data":{"coinAddPush":)"},
      {200, "<html>data</html>"},
      {500, R"({"code":"500","data":{"coinAddPush":1}})"},
      {401, R"({"code":401,"msg":"the access key is missing or wrong"})"},
  };
  for (const auto& [status, body] : replies) {
    hostile.Answer("/api/remote_config.jsp", status, body);
    NetManager::LoadRemoteConfig("");
    Drain();
    EXPECT_EQ(Stored(), good) << body;
    EXPECT_EQ(received, 1) << body;
  }
  // Nobody answers at all.
  Settings::Set("remote_api_url", "http://127.0.0.1:1");
  NetManager::LoadRemoteConfig("");
  Drain();
  EXPECT_EQ(Stored(), good);
  ASSERT_TRUE(RemoteConfigManager::Config().data);
  EXPECT_TRUE(RemoteConfigManager::Config().data->turnOnGiftcode);

  // A reply with values replaces it; a value of the wrong type keeps its default.
  Settings::Set("remote_api_url", hostile.Base());
  hostile.Answer("/api/remote_config.jsp", 200, R"({"code":"200","data":{"coinAddPush":"lots","timeSpinWait":8}})");
  NetManager::LoadRemoteConfig("");
  Drain();
  // The count goes from 1 to 2 here, its first rise since the launch.
  EXPECT_EQ(received, 2);
  EXPECT_EQ(RemoteConfigManager::Config().data->timeSpinWait, 8);
  // Compared with a newly built DataRemote, so the check does not depend on what the default
  // number is.
  EXPECT_EQ(RemoteConfigManager::Config().data->coinAddPush, DataRemote().coinAddPush);
}

TEST_F(RemoteConfigRequest, TheQueryCarriesEachValueOnceAndEncoded) {
  LoopbackServer server;
  Settings::Set("access_key", "k-1");
  Settings::Set("remote_api_url", server.Base());
  Settings::Set("environment", "DEV");
  // Holds a blank, an ampersand and an equals sign. Sent as it stands, it would split and add a
  // second "environment"; the count of 1 below shows that it stays one value.
  Device().identifier = "d3v 1ce&environment=RELEASED";
  Launch();
  NetManager::LoadRemoteConfig("promo=1&x");
  Drain();

  const std::vector<SeenRequest> seen = server.Seen("/api/remote_config.jsp");
  ASSERT_EQ(seen.size(), 2u);
  for (const SeenRequest& request : seen) {
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.Header("access-key"), "k-1");
    EXPECT_EQ(request.Query("player_id"), "d3v 1ce&environment=RELEASED");
    EXPECT_EQ(request.query.count("environment"), 1u);
    EXPECT_EQ(request.Query("environment"), "DEV");
  }
  // The request at launch leaves the parameter out altogether and does not send it empty; the
  // explicit call adds it.
  EXPECT_EQ(seen[0].query.count("key"), 0u);
  EXPECT_EQ(seen[1].Query("key"), "promo=1&x");
}

}  // namespace
}  // namespace brawlora
