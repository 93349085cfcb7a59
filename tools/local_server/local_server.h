// The server roles that the game talks to, on loopback, for play at home and for tests: the event logger, the remote
// API (notify-user, remote configuration, user-record sync), the gift codes, the leaderboards, the more-games list
// and a page for the connection test. It answers in the forms that the game reads and checks what the game signs:
// the access key, the gift-code signature and the sync checksum.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/services/json.h"
#include "tools/local_server/served_config.h"
#include "tools/local_server/server_keys.h"
#include "tools/local_server/server_store.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace brawlora::local_server {

using engine::Json;

struct ServerOptions {
  std::filesystem::path dataFolder;
  /// 0 takes a free one.
  int port = 0;
  /// "KEY=VALUE" for values of the served configuration.
  std::vector<std::string> remote{};
  /// Made-up players to rank beside those that uploaded, for looking at the boards.
  int samplePlayers = 0;
};

class LocalServer {
 public:
  /// Binds to 127.0.0.1 and starts serving on threads of its own. Throws `InputError` when the port is taken or the
  /// data folder cannot be used.
  explicit LocalServer(ServerOptions options);
  ~LocalServer();
  LocalServer(const LocalServer&) = delete;
  LocalServer& operator=(const LocalServer&) = delete;

  int Port() const { return port_; }
  /// "http://127.0.0.1:PORT".
  std::string Base() const;
  const ServerKeys& Keys() const { return keys_; }
  ServerStore& Store() { return store_; }

  /// The game's settings that point every server role here.
  engine::Json Settings(const std::string& applicationIdentifier) const;

 private:
  void AddLoggerRoutes();
  void AddRemoteApiRoutes();
  void AddSyncRoutes();
  void AddGiftCodeRoutes();
  void AddLeaderboardRoutes();
  void AddPageRoutes();

  /// False, with the refusal written, unless the request carries the access key.
  bool HasAccessKey(const httplib::Request& request, httplib::Response& response) const;

  ServerOptions options_;
  ServerKeys keys_;
  ServerStore store_;
  ServedConfig config_;
  std::unique_ptr<httplib::Server> http_;
  int port_ = 0;
  std::thread thread_;
};

/// Writes a JSON reply with that HTTP status.
void Reply(httplib::Response& response, int status, const engine::Json& body);
/// A refusal in the form the game reads: `code` and `msg`, and no "data".
void Refuse(httplib::Response& response, int status, std::string_view message);

}  // namespace brawlora::local_server
