// The leaderboards: the public profiles that the game uploads, ranked for the three boards, the player's own rank and
// one random player for an opponent's identity. The game sends these with no key, so any caller may read and write.
#include <httplib.h>

#include <array>

#include "tools/local_server/local_server.h"

namespace brawlora::local_server {
namespace {

constexpr const char* kRoot = "/brawlora/api/user/";
constexpr int kBoardLength = 100;
/// The lobby shows ">1000" for a player beyond this.
constexpr int kRankedPlayers = 1000;

struct Board {
  const char* path;
  Ranking by;
  /// What a row carries besides "Id", "Name", "IdNational" and "IdAvt".
  std::vector<const char*> keys;
};

const std::array<Board, 3> kBoards = {{
    {"getleaderboard.php", Ranking::PvpPoint, {"PvpPoint"}},
    {"getleaderboardStage.php", Ranking::StagePowerChallenge, {"StagePowerChallenge", "CharStrongest"}},
    {"getleaderboardApeMode.php", Ranking::RaidScore, {"RaidScore"}},
}};

Json Row(const Json& profile, const std::vector<const char*>& keys) {
  Json row = Json::Object();
  for (const char* key : {"Id", "Name", "IdNational", "IdAvt"}) row.Set(key, profile[key]);
  for (const char* key : keys) row.Set(key, profile[key]);
  return row;
}

Json List(Json::Array rows) { return Json::Object({{"data", Json::List(std::move(rows))}}); }

/// A profile keeps only what it should: every member of the record the game sends, each of its own kind.
std::optional<Json> CleanProfile(const Json& upload) {
  static constexpr std::array kTexts = {"Id", "Name", "WinRate", "MatchWon", "MatchPlayed", "CharStrongest"};
  static constexpr std::array kNumbers = {
      "IdNational",          "IdAvt",    "Coin",         "PvpPoint",        "PvpCoin",
      "MaxLevelUnlocked",    "MaxDPS",   "CharUnlocked", "BPCharStrongest", "TotalBP",
      "StagePowerChallenge", "RaidScore"};
  if (!upload.IsObject() || !upload["Id"].IsString() || upload["Id"].AsString().empty()) return std::nullopt;
  Json profile = Json::Object();
  for (const char* key : kTexts) profile.Set(key, upload[key].AsString());
  for (const char* key : kNumbers) {
    const Json& value = upload[key];
    profile.Set(key, value.IsInteger() || !value.IsNumber() ? Json(value.AsInt64()) : Json(value.AsDouble()));
  }
  return profile;
}

}  // namespace

void LocalServer::AddLeaderboardRoutes() {
  http_->Post(std::string(kRoot) + "index.php", [this](const httplib::Request& request, httplib::Response& response) {
    const std::optional<Json> upload = Json::Parse(request.body);
    const std::optional<Json> profile = upload ? CleanProfile(*upload) : std::nullopt;
    if (!profile) {
      Refuse(response, 400, "a profile with an Id is wanted");
      return;
    }
    store_.SaveProfile((*profile)["Id"].AsString(), profile->Dump(), (*profile)["PvpPoint"].AsDouble(),
                       (*profile)["StagePowerChallenge"].AsDouble(), (*profile)["RaidScore"].AsDouble());
    Reply(response, 200, Json::Object({{"code", 200}, {"msg", "saved"}}));
  });

  for (const Board& board : kBoards) {
    http_->Get(std::string(kRoot) + board.path, [this, &board](const httplib::Request&, httplib::Response& response) {
      Json::Array rows;
      for (const std::string& text : store_.Ranked(board.by, kBoardLength))
        rows.push_back(Row(*Json::Parse(text), board.keys));
      Reply(response, 200, List(std::move(rows)));
    });
  }

  http_->Get(std::string(kRoot) + "getmyrank.php", [this](const httplib::Request&, httplib::Response& response) {
    Json::Array rows;
    for (const std::string& text : store_.Ranked(Ranking::PvpPoint, kRankedPlayers)) {
      rows.push_back(Json::Object({{"Id", (*Json::Parse(text))["Id"]}, {"row_number", int(rows.size()) + 1}}));
    }
    Reply(response, 200, List(std::move(rows)));
  });

  http_->Get(std::string(kRoot) + "getrandomuser.php", [this](const httplib::Request&, httplib::Response& response) {
    Json::Array rows;
    if (const std::optional<std::string> text = store_.RandomProfile()) rows.push_back(Row(*Json::Parse(*text), {}));
    Reply(response, 200, List(std::move(rows)));
  });
}

}  // namespace brawlora::local_server
