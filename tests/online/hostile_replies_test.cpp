// Every endpoint that the game talks to, against every way in which a server can answer badly. Whatever comes back,
// the game must not crash, no tick may take longer than a frame, whoever waits on an answer must hear one, and what
// the player has stored must still be there.
//
// To cover a new endpoint, add a row to `Endpoints()`; to cover a screen that waits on one, give its row an
// `overlayShown` probe.
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <time.h>

#include <chrono>
#include <optional>
#include <thread>

#include "engine/draw/picture.h"
#include "engine/engine.h"
#include "engine/scene/game_object.h"
#include "engine/services/device.h"
#include "engine/services/http.h"
#include "engine/services/json.h"
#include "engine/services/settings.h"
#include "engine/services/store.h"
#include "foundation/platform/cc_interface.h"
#include "foundation/platform/remote_config.h"
#include "foundation/player/variable_system.h"
#include "online/leaderboards/net_controller.h"
#include "online/logger/log_manager.h"
#include "online/net/event_manager.h"
#include "online/net/net_behaviour.h"
#include "online/net/net_manager.h"
#include "online/net/user_record.h"
#include "tests/online/hostile_server.h"

namespace brawlora {
namespace {

using namespace QLNetWork;
using Manner = HostileReply::Manner;

/// A frame's budget of work on the main thread.
constexpr double kFrameBudget = 1.0 / 60;
/// Longer than this on the clock, a tick has waited on something: a stall, even if it did no work. A wait on the
/// network lasts seconds, while a busy machine that runs many tests at once can stretch a tick's clock time well past a
/// frame, so the line lies between the two.
constexpr double kBlockedTick = 0.5;
/// Real seconds that an exchange may take: the longest time-out of the game's requests (a picture's), and some room.
constexpr double kLongestExchange = 18;

constexpr const char* kStoredHash = "a1b2c3";
constexpr int kStoredCoins = 4321;

// --- The bad answers ---------------------------------------------------------------------------------------------

struct Hostility {
  const char* name;
  HostileReply reply;
};

/// Names the row in a failure, where the reply itself would be a page of bytes.
void PrintTo(const Hostility& row, std::ostream* out) { *out << row.name; }

/// A picture's signature and a header that claims an absurd size, then nothing of the picture.
constexpr char kBadPng[] = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\x7f\xff\xff\xff\x7f\xff\xff\xff code data";

/// Silence costs each exchange its whole time-out, so it is tried apart.
Hostility Silence() { return {"NoAnswer", {.manner = Manner::Silent}}; }

std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

std::vector<Hostility> Hostilities() {
  const std::string tenMegabytes = R"({"code":200,"data":")" + std::string(10 << 20, 'x') + R"("})";
  const std::string wellFormedStart = R"({"code":200,"data":{"version_Adr":1.5,"sync_status":true,"player_id":)";
  return {
      {"Empty", {.body = ""}},
      {"CutOff", {.manner = Manner::CutOff, .body = wellFormedStart}},
      {"NeitherJsonNorXml", {.body = "code data <<< %%% ]]> {{ not a document", .contentType = "text/html"}},
      {"WrongTypes",
       {.body = R"({"code":[200],"data":{"sync_status":[true],"new_sync_hash":{"h":1},"timeSpinWait":"many",)"
                R"("version_Adr":{},"isChangeModeFake_OldVersion":"yes","player_id":5,"attrs":"none"}})"}},
      {"WrongTypesAtTheTop", {.body = R"({"code":{"data":1},"data":"[{\"Id\":7}]"})"}},
      {"HugeNumbers",
       {.body = R"({"code":1e308,"data":{"version_Adr":1e308,"timeSpinWait":-1e308,"coinAddPush":18446744073709551616,)"
                R"("factorHpBossApeMode":1e39,"sync_status":99999999999999999999,"new_sync_hash":1e308,)"
                R"("attrs":{"Coins":1e300}}})"}},
      {"DeepNesting", {.body = R"({"code":200,"data":{"a":)" + Nested(200000) + "}}"}},
      {"TenMegabytes", {.body = tenMegabytes}},
      {"TenMegabytesUnannounced", {.manner = Manner::Unannounced, .body = tenMegabytes}},
      {"Status500", {.status = 500, .body = R"({"code":500,"data":{"error":"internal"}})"}},
      {"BadPicture", {.body = std::string(kBadPng, sizeof kBadPng - 1), .contentType = "image/png"}},
  };
}

// --- The endpoints -----------------------------------------------------------------------------------------------

/// One exchange under way, as its caller sees it.
struct Exchange {
  Component& caller;
  int heard = 0;
};

struct Endpoint {
  const char* name;
  /// Starts the exchange; every answer that the caller is told of adds to `heard`.
  std::function<void(Exchange&)> start;
  /// The caller is always told how the exchange ended: a screen that waits on it would otherwise wait for ever.
  bool alwaysAnswers = false;
  /// An earlier step, at that path, that has to be answered well for the exchange to reach the step under test.
  std::optional<std::pair<std::string, std::string>> before{};
  /// Whether the wait cover of the endpoint's screen is still up once the exchange is over.
  std::function<bool()> overlayShown = [] { return false; };
};

template <class Request>
Endpoint Board(const char* name, Request request) {
  return {name,
          [request](Exchange& exchange) {
            const auto told = [&exchange](const HttpResponse&) { ++exchange.heard; };
            exchange.caller.Run((NetController::instance.Get()->*request)(told, told));
          },
          true};
}

User StoredRecord() {
  User record;
  record.player_id = "d3v1ce";
  record.fb_id = "fb-77";
  record.attrs[AttributesUser::Names()[0]] = 17;
  record.attrs[AttributesUser::Names()[118]] = 9;
  return record;
}

std::vector<Endpoint> Endpoints() {
  return {
      {"EventLogger",
       [](Exchange&) { LogManager::LogLevel(12, LevelDifficulty::Hard, 95, PassLevelStatus::Pass, "story"); }},
      {"NotifyUser", [](Exchange&) { NetManager::Instance().SendNotifyUser(); }},
      {"RemoteConfiguration", [](Exchange&) { NetManager::LoadRemoteConfig(""); }},
      {"GiftCode", [](Exchange&) { NetManager::SendGiftCode("BRW-2K7Q-9XM4"); }},
      {"SyncCheck", [](Exchange&) { EventManager::CheckUserExists(); }},
      {"SyncUploadStatus", [](Exchange&) { EventManager::SaveDataGame(UserDataManager::user()); }},
      {"SyncDownload", [](Exchange&) { EventManager::GetDataGame(); }},
      {"ProfileUpload", [](Exchange&) { NetController::instance->SendDataToServer(); }},
      Board("PvpBoard", &NetController::IEGetLeaderboard),
      Board("StageBoard", &NetController::IEGetLeaderboardStage),
      Board("ApeBoard", &NetController::IEGetLeaderboardApeMode),
      Board("YourRank", &NetController::IEGetYourRank),
      Board("RandomPlayer", &NetController::IEGetRandomUser),
      {"Picture",
       [](Exchange& exchange) {
         Http::FetchPicture(exchange.caller, Settings::Get("leaderboard_url") + "/flags/vn.png",
                            [&exchange](const Picture&) { ++exchange.heard; });
       },
       true},
      // Last, since silence runs the others side by side, and this one needs the status answered well.
      {"SyncUpload", [](Exchange&) { EventManager::SaveDataGame(UserDataManager::user()); }, false,
       std::pair{std::string(EventManager::urlSyncStatus), std::string(R"({"code":200,"data":{"sync_status":true}})")}},
  };
}

// --- What the player has stored ----------------------------------------------------------------------------------

struct Stored {
  std::string config = PlainPrefs().GetString(RemoteConfigManager::REMOTE_CONFIG_KEY);
  std::string hash = PlainPrefs().GetString(EventManager::keySyncHash);
  User record = UserDataManager::user();
  int coins = VariableSystem::Coins;
};

/// What a reply may rightly replace: the configuration and the record only with a data object, the sync hash only
/// with a text.
struct Allowed {
  bool config = false, record = false, hash = false;

  explicit Allowed(const HostileReply& reply) {
    if (reply.manner != Manner::Whole) return;
    const std::optional<Json> parsed = Json::Parse(reply.body);
    if (!parsed) return;
    const Json& data = (*parsed)["data"];
    config = data.IsObject() && !data.Entries().empty();
    record = data.IsObject();
    hash = data["new_sync_hash"].IsString() || data["new_sync_hash"].IsNumber();
  }
};

double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// --- The test ----------------------------------------------------------------------------------------------------

class HostileReplies : public testing::TestWithParam<Hostility> {
 protected:
  HostileReplies() {
    DeviceFacts& device = Device();
    device.identifier = "d3v1ce";
    device.applicationIdentifier = "org.brawlora.test";
    for (const char* setting : {"remote_api_url", "gift_code_url", "leaderboard_url"}) {
      Settings::Set(setting, server.Base());
    }
    Settings::Set("access_key", "6f1c2a4e-93b1-4d0e-8b5a-2c7e9d1f0a36");
    Settings::Set("event_logger.org.brawlora.test", server.Base() + "/?apikey=Q7x2Lm9P");

    RemoteConfigManager::SetConfig(*RemoteConfigData::FromJson(R"({"code":"200","data":{"timeSpinWait":7}})"));
    PlainPrefs().SetString(EventManager::keySyncHash, kStoredHash);
    UserDataManager::user(StoredRecord());
    VariableSystem::Coins = kStoredCoins;

    GameObject& services = GameObject::Create("Services");
    services.Add<CC_Interface>();
    services.Add<NetController>();
    caller = &GameObject::Create("Caller").Add<Component>();
    // The launch's own two requests meet the same server, beside the first of the exchanges.
    NetBehaviour::Instance();
    server.AnswerAll(GetParam().reply);
  }

  void PlayEveryEndpoint();

  /// Ticks until `over` holds and nothing is in flight, noting the longest tick.
  void Run(const std::function<bool()>& over) {
    const auto start = std::chrono::steady_clock::now();
    const auto passed = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
    do {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      const double cpu = ThreadSeconds();
      const auto wall = std::chrono::steady_clock::now();
      run.Tick();
      longestWork = std::max(longestWork, ThreadSeconds() - cpu);
      longestTick =
          std::max(longestTick, std::chrono::duration<double>(std::chrono::steady_clock::now() - wall).count());
    } while ((!over() || Http::RequestsInFlight() > 0) && passed() < kLongestExchange);
  }

  void Check(const Endpoint& endpoint, const Exchange& exchange, const Stored& before) {
    SCOPED_TRACE(endpoint.name);
    EXPECT_EQ(Http::RequestsInFlight(), 0) << "the exchange never ended";
    if (endpoint.alwaysAnswers) {
      EXPECT_EQ(exchange.heard, 1) << "the caller was not told once how it ended";
    }
    EXPECT_FALSE(endpoint.overlayShown()) << "a wait cover is still up";

    const Stored now;
    EXPECT_TRUE(allowed.config || now.config == before.config) << "the stored configuration changed";
    EXPECT_TRUE(allowed.record || now.record == before.record) << "the stored record changed";
    EXPECT_TRUE(allowed.hash || now.hash == before.hash) << "the sync hash changed: " << now.hash;
    EXPECT_EQ(now.coins, before.coins);
    EXPECT_EQ(RemoteConfigManager::Config().ToJson(), now.config) << "what is used is not what is stored";
  }

  HostileServer server;
  Engine run;
  /// Read once: parsing the largest reply takes a while under the sanitizers.
  const Allowed allowed{GetParam().reply};
  Component* caller = nullptr;
  double longestWork = 0;
  double longestTick = 0;
};

void HostileReplies::PlayEveryEndpoint() {
  const bool waitsItOut = GetParam().reply.manner == Manner::Silent;
  std::vector<Endpoint> endpoints = Endpoints();
  // Silence costs each exchange its whole time-out, so those that can share one run side by side.
  std::vector<std::vector<const Endpoint*>> batches;
  for (const Endpoint& endpoint : endpoints) {
    if (waitsItOut && !endpoint.before && !batches.empty() && !batches.back().front()->before) {
      batches.back().push_back(&endpoint);
    } else {
      batches.push_back({&endpoint});
    }
  }

  for (const std::vector<const Endpoint*>& batch : batches) {
    for (const Endpoint* endpoint : batch) {
      if (endpoint->before) server.Answer(endpoint->before->first, {.body = endpoint->before->second});
    }
    const Stored before;
    std::vector<Exchange> exchanges;
    exchanges.reserve(batch.size());
    for (const Endpoint* endpoint : batch) endpoint->start(exchanges.emplace_back(Exchange{*caller}));
    Run([&] {
      for (std::size_t i = 0; i < batch.size(); ++i) {
        if (batch[i]->alwaysAnswers && exchanges[i].heard == 0) return false;
      }
      return true;
    });
    for (std::size_t i = 0; i < batch.size(); ++i) Check(*batch[i], exchanges[i], before);
    for (const Endpoint* endpoint : batch) {
      if (endpoint->before) server.Answer(endpoint->before->first, GetParam().reply);
    }
  }

  EXPECT_LE(longestWork, kFrameBudget) << "a tick worked longer than a frame";
  EXPECT_LE(longestTick, kBlockedTick) << "a tick waited";
  // The figures, for the record of how close each comes to the budget.
  RecordProperty("longestWorkMs", fmt::format("{:.2f}", longestWork * 1000));
  RecordProperty("longestTickMs", fmt::format("{:.2f}", longestTick * 1000));
  std::printf("%s: longest tick %.2f ms of work, %.2f ms on the clock\n", GetParam().name, longestWork * 1000,
              longestTick * 1000);
}

const auto kRowName = [](const auto& row) { return std::string(row.param.name); };

TEST_P(HostileReplies, CrashNothingStallNoTickLeaveNoOneWaitingAndLoseNothingStored) { PlayEveryEndpoint(); }
INSTANTIATE_TEST_SUITE_P(, HostileReplies, testing::ValuesIn(Hostilities()), kRowName);

class HostileRepliesSlow : public HostileReplies {};
TEST_P(HostileRepliesSlow, CrashNothingStallNoTickLeaveNoOneWaitingAndLoseNothingStored) { PlayEveryEndpoint(); }
INSTANTIATE_TEST_SUITE_P(, HostileRepliesSlow, testing::Values(Silence()), kRowName);

}  // namespace
}  // namespace brawlora
