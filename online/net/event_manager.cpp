/*
 * Runs three exchanges with the remote API through NetBehaviour and announces results by signals
 * kept in one shared Events service. The existence check takes one status request. An upload takes
 * two: the status answer decides what goes into the checksum, then the signed record is posted and
 * the hash in its answer is stored for later status requests. A download hands the record to
 * UserDataManager. Replies that are empty, lack the expected word or do not parse end their
 * exchange without a signal.
 */
#include "online/net/event_manager.h"

#include <algorithm>
#include <charconv>

#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/services/json.h"
#include "engine/services/store.h"
#include "online/net/dictionary_utils.h"
#include "online/net/log_safety.h"
#include "online/net/net_behaviour.h"

namespace brawlora::QLNetWork {
namespace {

constexpr const char* kPartJoint = "-|-";

struct Events {
  Signal<> gotUser;
  Signal<> savedUser;
  // The first flag tells whether a readable reply came, the second whether its code was 200; a
  // failed request gives false, false.
  Signal<bool, bool> checkedUser;
};

/// The address with the account and the hash, each encoded and put in once.
std::string StatusAddress(const std::string& accountId, const std::string& hash) {
  // One account identifier fills both player_id and fb_id. Encoding keeps a character such as &
  // inside its value: a&b travels as a%26b.
  const std::string account = Http::PercentEncode(accountId);
  return NetBehaviour::Instance()->RemoteApi(EventManager::urlSyncStatus) + "?player_id=" + account +
         "&fb_id=" + account + "&sync_hash=" + Http::PercentEncode(hash);
}

/// A value's JSON text with its double quotes taken out: 200 and "200" read alike. An object or a list, which no
/// field of these replies may be, reads as empty, so that it cannot pass for a code or become the sync hash.
std::string Unquoted(const Json& value) {
  if (value.IsObject() || value.IsArray()) return {};
  std::string text = value.Dump();
  std::erase(text, '"');
  return text;
}

std::optional<int> ParseInt(const std::string& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text has to be the number: "200" gives 200, while "200x", "", "null" and a value too
  // large for int give nothing.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<bool> ParseBool(std::string text) {
  // tolower is undefined for a negative char, hence the unsigned parameter. "True" and "TRUE" both
  // end up as true.
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  if (text == "true") return true;
  if (text == "false") return false;
  return std::nullopt;
}

/// The checksum input of an upload after the status answer, or nothing when that answer ends the upload.
std::optional<std::string> SignedText(const Json& status, const User& record, const std::string& hash) {
  const std::optional<int> code = ParseInt(Unquoted(status["code"]));
  if (!code) return std::nullopt;
  std::string text = record.fb_id + kPartJoint + record.player_id + kPartJoint + NetBehaviour::Instance()->accessKey;
  if (*code == 200) {
    const std::optional<bool> inSync = ParseBool(Unquoted(status["data"]["sync_status"]));
    if (!inSync) return std::nullopt;
    // With fb_id F, player_id P, access key K and hash H, the text is F-|-P-|-K-|-H when code 200
    // comes with a false sync_status. It stays F-|-P-|-K when the code is another number, the
    // status is in sync, or the hash is empty.
    if (!*inSync && !hash.empty()) text += kPartJoint + hash;
  }
  return text;
}

void Upload(User record, const std::string& hash, const HttpResponse& statusReply) {
  // A cheap filter ahead of parsing; the word may also sit inside some value, so the parsed code
  // is still checked afterwards.
  if (statusReply.body.empty() || statusReply.body.find("code") == std::string::npos) return;
  const std::optional<Json> status = Json::Parse(statusReply.body);
  const std::optional<std::string> signedText = status ? SignedText(*status, record, hash) : std::nullopt;
  if (!signedText) return;
  // Signed before the account identifier is refreshed, as the server expects.
  record.checksum = DictionaryUtils::MD5Hash(*signedText);
  record.sync_hash = hash;
  record.fb_id = PlainPrefs().GetString(EventManager::keySocialId);
  NetBehaviour::Instance()->Send(NetBehaviour::Instance()->RemoteApi(EventManager::urlSaveUser), record.ToJson(), true,
                                 [](const HttpResponse& reply) {
                                   if (reply.body.empty() || reply.body.find("data") == std::string::npos) return;
                                   const std::optional<Json> saved = Json::Parse(reply.body);
                                   if (!saved) return;
                                   const std::string newHash = Unquoted((*saved)["data"]["new_sync_hash"]);
                                   // A JSON null dumps as the bare word null, which must not be
                                   // stored as a hash. Returning here also leaves the save signal
                                   // unraised, although the POST was answered.
                                   if (newHash.empty() || newHash == "null") return;
                                   PlainPrefs().SetString(EventManager::keySyncHash, newHash);
                                   EventManager::onCallbackSaveUser().Emit();
                                 });
}

}  // namespace

Signal<>& EventManager::CallbackGetUser() { return Service<Events>().gotUser; }
Signal<>& EventManager::onCallbackSaveUser() { return Service<Events>().savedUser; }
Signal<bool, bool>& EventManager::onCheckUserExists() { return Service<Events>().checkedUser; }

void EventManager::CheckUserExists() {
  const std::string url = StatusAddress(UserDataManager::user().fb_id, PlainPrefs().GetString(keySyncHash));
  Log::Info("url check Syns: {}", WithoutQuery(url));
  NetBehaviour::Instance()->Get(
      url,
      [](const HttpResponse& reply) {
        if (reply.body.empty() || reply.body.find("code") == std::string::npos) return;
        const std::optional<Json> status = Json::Parse(reply.body);
        if (!status) return;
        // An empty optional compares unequal to 200, so a reply with an unreadable code counts as
        // received but without a user.
        onCheckUserExists().Emit(true, ParseInt(Unquoted((*status)["code"])) == 200);
      },
      [](const HttpResponse&) { onCheckUserExists().Emit(false, false); });
}

void EventManager::SaveDataGame(User record) {
  // Read once and carried through both requests, so that the status query, the checksum and the
  // uploaded sync_hash agree even if the stored hash changes while the status request is under
  // way.
  const std::string hash = PlainPrefs().GetString(keySyncHash);
  const std::string url = StatusAddress(record.fb_id, hash);
  Log::Info("url save: {}", WithoutQuery(url));
  NetBehaviour::Instance()->Get(
      url, [record = std::move(record), hash](const HttpResponse& reply) { Upload(record, hash, reply); }, {});
}

void EventManager::GetDataGame() {
  const std::string account = Http::PercentEncode(UserDataManager::user().fb_id);
  const std::string url =
      NetBehaviour::Instance()->RemoteApi(urlGetUser) + "?player_id=" + account + "&fb_id=" + account;
  NetBehaviour::Instance()->Get(url,
                                [](const HttpResponse& reply) {
                                  // The record is the player's own; the log gets its size only.
                                  Log::Info("result get: {} bytes", reply.body.size());
                                  if (reply.body.empty() || reply.body.find("data") == std::string::npos) return;
                                  const std::optional<Json> answer = Json::Parse(reply.body);
                                  if (!answer || !(*answer)["data"].IsObject()) return;
                                  std::optional<User> record = User::FromJson((*answer)["data"]);
                                  if (!record) return;
                                  // Stored before the signal is raised, so that a subscriber which
                                  // reads UserDataManager::user() finds the downloaded record.
                                  UserDataManager::user(std::move(*record));
                                  CallbackGetUser().Emit();
                                },
                                {});
}

}  // namespace brawlora::QLNetWork
