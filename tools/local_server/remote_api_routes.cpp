// The remote API's notify-user message and its remote configuration.
#include <httplib.h>

#include "tools/local_server/local_server.h"

namespace brawlora::local_server {
namespace {

bool IsKnownEnvironment(const std::string& name) { return name == "RELEASED" || name == "DEV"; }

}  // namespace

void LocalServer::AddRemoteApiRoutes() {
  http_->Post("/api/user.jsp", [this](const httplib::Request& request, httplib::Response& response) {
    // The refusal is already written when this fails, so the handler only has to leave.
    if (!HasAccessKey(request, response)) return;
    const std::optional<Json> message = Json::Parse(request.body);
    // The body must parse and carry a non-empty text id, because the store files the message under
    // that id.
    if (!message || !(*message)["player_id"].IsString() || (*message)["player_id"].AsString().empty()) {
      Refuse(response, 400, "a player_id is wanted");
      return;
    }
    store_.NotePlayer((*message)["player_id"].AsString(), message->Dump());
    Reply(response, 200, Json::Object({{"code", 200}, {"msg", "ok"}}));
  });

  http_->Get("/api/remote_config.jsp", [this](const httplib::Request& request, httplib::Response& response) {
    if (!HasAccessKey(request, response)) return;
    // A request without the parameter reads as an empty name and is refused as well. Both known
    // environments get the same values.
    if (!IsKnownEnvironment(request.get_param_value("environment"))) {
      Refuse(response, 400, "the environment is RELEASED or DEV");
      return;
    }
    // Here `code` is the text "200", while the notify-user reply above sends it as a number.
    Reply(response, 200, Json::Object({{"code", "200"}, {"msg", "ok"}, {"data", config_.Data()}}));
  });
}

}  // namespace brawlora::local_server
