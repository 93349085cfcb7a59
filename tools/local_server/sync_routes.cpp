// The user-record sync: a status with the rolling hash, an upload that has to carry the right checksum, and a
// download. Records are kept by the account identifier, which the game sends as "fb_id".
#include <httplib.h>

#include "engine/services/http.h"
#include "tools/local_server/local_server.h"

namespace brawlora::local_server {
namespace {

constexpr const char* kPartJoint = "-|-";
constexpr int kSyncHashLength = 32;

/// An answer about a record that is not here is still an answer: the game reads its `code`.
void NoRecord(httplib::Response& response) {
  Reply(response, 200, Json::Object({{"code", 404}, {"msg", "no record for this account"}}));
}

}  // namespace

void LocalServer::AddSyncRoutes() {
  http_->Get("/api/get_sync_status.jsp", [this](const httplib::Request& request, httplib::Response& response) {
    if (!HasAccessKey(request, response)) return;
    const std::optional<UserRecord> record = store_.FindUserRecord(request.get_param_value("fb_id"));
    if (!record) {
      NoRecord(response);
      return;
    }
    const bool inSync = record->syncHash == request.get_param_value("sync_hash");
    Reply(response, 200, Json::Object({{"code", 200}, {"data", Json::Object({{"sync_status", inSync}})}}));
  });

  http_->Post("/api/save_user_data.jsp", [this](const httplib::Request& request, httplib::Response& response) {
    if (!HasAccessKey(request, response)) return;
    std::optional<Json> user = Json::Parse(request.body);
    if (!user || !user->IsObject() || !(*user)["fb_id"].IsString() || !(*user)["player_id"].IsString() ||
        !(*user)["checksum"].IsString()) {
      Refuse(response, 400, "a user record is wanted");
      return;
    }
    const std::string accountId = (*user)["fb_id"].AsString();
    const std::string hash = (*user)["sync_hash"].AsString();
    // The same rule as the game's: the hash is signed too when the device holds one that is no longer current.
    std::string signedText = accountId + kPartJoint + (*user)["player_id"].AsString() + kPartJoint + keys_.accessKey;
    const std::optional<UserRecord> stored = store_.FindUserRecord(accountId);
    if (stored && stored->syncHash != hash && !hash.empty()) signedText += kPartJoint + hash;
    if ((*user)["checksum"].AsString() != engine::Md5Hex(signedText)) {
      Refuse(response, 403, "the checksum does not match");
      return;
    }
    const std::string newHash = RandomHex(kSyncHashLength);
    user->Set("sync_hash", newHash);
    store_.SaveUserRecord(accountId, {user->Dump(), newHash});
    Reply(response, 200,
          Json::Object({{"code", 200}, {"msg", "saved"}, {"data", Json::Object({{"new_sync_hash", newHash}})}}));
  });

  http_->Get("/api/get_user_data.jsp", [this](const httplib::Request& request, httplib::Response& response) {
    if (!HasAccessKey(request, response)) return;
    const std::optional<UserRecord> stored = store_.FindUserRecord(request.get_param_value("fb_id"));
    if (!stored) {
      NoRecord(response);
      return;
    }
    Reply(response, 200, Json::Object({{"code", 200}, {"msg", "ok"}, {"data", *Json::Parse(stored->record)}}));
  });
}

}  // namespace brawlora::local_server
