/*
 * Runs an HTTP server on loopback for as long as a `LocalServer` object lives. The constructor
 * loads the keys and the store, applies the overrides, adds the routes, binds the port and only
 * then starts the listening thread; the destructor stops the server and joins that thread. Route
 * handlers answer through `Reply` and `Refuse`, and `Settings` gives the addresses and keys that
 * lead a game here.
 */
#include "tools/local_server/local_server.h"

#include <fmt/core.h>
#include <httplib.h>

#include "engine/core/error.h"
#include "tools/local_server/sample_players.h"

namespace brawlora::local_server {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
/// Nothing the game sends comes near this; a larger body is refused before it is read.
constexpr std::size_t kLargestBody = 256 * 1024;
constexpr const char* kAccessKeyHeader = "access-key";

}  // namespace

void Reply(httplib::Response& response, int status, const engine::Json& body) {
  response.status = status;
  response.set_content(body.Dump(), "application/json");
}

void Refuse(httplib::Response& response, int status, std::string_view message) {
  Reply(response, status, engine::Json::Object({{"code", status}, {"msg", message}}));
}

// `options_` is declared first in the class, so it is filled before the keys and the store read
// the data folder from it. Overrides, sample players and routes are all in place before any
// request can arrive.
LocalServer::LocalServer(ServerOptions options)
    : options_(std::move(options)),
      keys_(LoadOrMakeKeys(options_.dataFolder)),
      store_(options_.dataFolder),
      http_(std::make_unique<httplib::Server>()) {
  for (const std::string& assignment : options_.remote) config_.Override(assignment);
  if (options_.samplePlayers > 0) AddSamplePlayers(store_, options_.samplePlayers);

  http_->set_payload_max_length(kLargestBody);
  // One request to a connection: a connection kept open would hold up the stop for as long as a client keeps it.
  http_->set_keep_alive_max_count(1);
  AddLoggerRoutes();
  AddRemoteApiRoutes();
  AddSyncRoutes();
  AddGiftCodeRoutes();
  AddLeaderboardRoutes();
  AddPageRoutes();

  // Asked for 8080, `port_` becomes 8080 if the bind succeeds and -1 if not; asked for 0, it takes
  // whichever port was free. The throw below comes before the thread exists, so nothing is left to
  // join.
  port_ = options_.port == 0 ? http_->bind_to_any_port(kLoopback)
                             : (http_->bind_to_port(kLoopback, options_.port) ? options_.port : -1);
  if (port_ <= 0) throw InputError(fmt::format("local server: port {} on {} cannot be used", options_.port, kLoopback));
  thread_ = std::thread([this] { http_->listen_after_bind(); });
  while (!http_->is_running()) std::this_thread::yield();
}

// `stop` makes the listening call return, which lets the join finish; destroying a thread that is
// still joinable would end the program.
LocalServer::~LocalServer() {
  http_->stop();
  thread_.join();
}

std::string LocalServer::Base() const { return fmt::format("http://{}:{}", kLoopback, port_); }

// On false the reply is already written, so the caller must return at once.
bool LocalServer::HasAccessKey(const httplib::Request& request, httplib::Response& response) const {
  if (request.get_header_value(kAccessKeyHeader) == keys_.accessKey) return true;
  Refuse(response, 401, "the access key is missing or wrong");
  return false;
}

// The logger key travels in the query as `apikey`, where the logger route looks for it.
engine::Json LocalServer::Settings(const std::string& applicationIdentifier) const {
  const std::string base = Base();
  return engine::Json::Object({
      {"access_key", keys_.accessKey},
      {"environment", "RELEASED"},
      {"remote_api_url", base},
      {"gift_code_url", base},
      {"leaderboard_url", base},
      {"more_games_url", base},
      {"connection_probe_url", base + "/connection_test.html"},
      {"event_logger." + applicationIdentifier, base + "/?apikey=" + keys_.loggerKey},
  });
}

}  // namespace brawlora::local_server
