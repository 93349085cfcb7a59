// The event logger, which keeps every report it is sent, and the two plain pages: the more-games list and the page
// that the connection test reads.
#include <httplib.h>

#include "engine/services/files.h"
#include "tools/local_server/local_server.h"

namespace brawlora::local_server {
namespace {

/// A list of one's own may be put in the data folder under this name.
constexpr const char* kMoreGamesFile = "more_games.xml";
constexpr const char* kNoMoreGames = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<moregames></moregames>\n";
constexpr const char* kConnectionPage =
    "<!doctype html>\n<html><head><title>Brawlora</title></head><body><p>The local server is running.</p></body>"
    "</html>\n";

}  // namespace

void LocalServer::AddLoggerRoutes() {
  http_->Post("/", [this](const httplib::Request& request, httplib::Response& response) {
    if (request.get_param_value("apikey") != keys_.loggerKey) {
      Refuse(response, 401, "the logger key is missing or wrong");
      return;
    }
    const std::optional<Json> report = Json::Parse(request.body);
    if (!report || !report->IsObject()) {
      Refuse(response, 400, "a report is a JSON object");
      return;
    }
    store_.AddEvent(report->Dump());
    Reply(response, 200, Json::Object({{"code", 200}, {"msg", "ok"}}));
  });
}

void LocalServer::AddPageRoutes() {
  http_->Get("/more_game/files/android.xml", [this](const httplib::Request&, httplib::Response& response) {
    const std::optional<std::string> own = ReadFile(options_.dataFolder / kMoreGamesFile);
    response.set_content(own.value_or(kNoMoreGames), "application/xml");
  });
  http_->Get("/connection_test.html", [](const httplib::Request&, httplib::Response& response) {
    response.set_content(kConnectionPage, "text/html");
  });
}

}  // namespace brawlora::local_server
