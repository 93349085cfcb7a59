// What the user-record sync and the purchase report put on the wire: method, path, headers and body, with the
// checksum worked out here apart from the game's code.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/services/device.h"
#include "engine/services/settings.h"
#include "engine/services/store.h"
#include "engine/time/date_time.h"
#include "online/net/event_manager.h"
#include "tests/online/drain.h"
#include "tests/online/independent_md5.h"
#include "tests/online/loopback_server.h"

namespace brawlora {
namespace {

using namespace QLNetWork;

constexpr const char* kStatus = "/api/get_sync_status.jsp";
constexpr const char* kSave = "/api/save_user_data.jsp";

class SyncRequests : public testing::Test {
 protected:
  // The members are built before this body runs, so the server already has its address. The key
  // set here is expected both in the header of each request and inside the checksum.
  SyncRequests() {
    Settings::Set("access_key", "k-7");
    Settings::Set("remote_api_url", server.Base());
  }
  void Drain() { DrainRequests(run); }

  Engine run;
  LoopbackServer server;
};

// One call to `SaveDataGame` makes two requests: it asks for the status, and the answer decides
// what the checksum of the upload covers.
TEST_F(SyncRequests, TheUploadIsSignedAgainstTheStatusBeforeTheAccountIsRefreshed) {
  struct Row {
    const char* status;
    const char* storedHash;
    /// What the checksum covers after the access key; "" for the three parts alone.
    const char* hashPart;
  };
  // The stored hash is signed only when the status says out of step and there is a hash: the third
  // row covers "acct-old-|-p1-|-k-7-|-h9", and the others stop after "k-7". The rows also give the
  // code as a number and as text, and the flag as a boolean and as "False".
  const Row rows[] = {
      {R"({"code":404})", "", ""},
      {R"({"code":404})", "h9", ""},
      {R"({"code":"200","data":{"sync_status":"False"}})", "h9", "-|-h9"},
      {R"({"code":200,"data":{"sync_status":false}})", "", ""},
      {R"({"code":200,"data":{"sync_status":true}})", "h9", ""},
  };
  // Differs from the record's account on purpose. The status query and the checksum must use
  // "acct-old", while the body carries "acct-new", which shows that the account is replaced only
  // after the signing.
  PlainPrefs().SetString(EventManager::keySocialId, "acct-new");
  User record{.player_id = "p1", .fb_id = "acct-old"};
  record.attrs["coin"] = 140;
  for (const Row& row : rows) {
    PlainPrefs().SetString(EventManager::keySyncHash, row.storedHash);
    server.Answer(kStatus, 200, row.status);
    // The server keeps the requests of earlier rows, so each row looks for one more than before.
    const std::size_t before = server.Seen(kSave).size();
    EventManager::SaveDataGame(record);
    Drain();

    const SeenRequest status = server.Seen(kStatus).back();
    EXPECT_EQ(status.method, "GET");
    EXPECT_EQ(status.Header("access-key"), "k-7");
    EXPECT_EQ(status.Query("fb_id"), "acct-old");
    EXPECT_EQ(status.Query("sync_hash"), row.storedHash);
    ASSERT_EQ(server.Seen(kSave).size(), before + 1) << row.status;
    const SeenRequest save = server.Seen(kSave).back();
    EXPECT_EQ(save.method, "POST");
    EXPECT_EQ(save.Header("access-key"), "k-7");
    EXPECT_EQ(save.Header("Content-Type"), "application/json");
    const std::string checksum = IndependentMd5(std::string("acct-old-|-p1-|-k-7") + row.hashPart);
    // The doubled braces are single ones in the result. Only "coin" was set; "gem" and "bean" show
    // the values that a new record starts with.
    const std::string head = fmt::format(
        R"({{"player_id":"p1","fb_id":"acct-new","sync_hash":"{}","checksum":"{}","attrs":{{"coin":140,"gem":10,"bean":5,)",
        row.storedHash, checksum);
    // Compared as text because the order of the fields counts too. The long rest of the block is
    // checked by its size and its last name.
    EXPECT_EQ(save.body.substr(0, head.size()), head) << row.status;
    const Json attrs = Json::Parse(save.body).value_or(Json())["attrs"];
    EXPECT_EQ(attrs.Entries().size(), 119u);
    EXPECT_EQ(attrs.Entries().back().first, "spinWheelVideo");
  }
}

TEST_F(SyncRequests, TheDownloadAndTheCheckAskWithTheKeyAndThePurchaseIsReportedInItsWireForm) {
  UserDataManager::user(User{.fb_id = "a b"});
  EventManager::GetDataGame();
  EventManager::CheckUserExists();
  Drain();
  for (const char* path : {"/api/get_user_data.jsp", kStatus}) {
    ASSERT_EQ(server.Seen(path).size(), 1u) << path;
    EXPECT_EQ(server.Seen(path)[0].method, "GET");
    EXPECT_EQ(server.Seen(path)[0].Header("access-key"), "k-7");
    // The parameter is called "player_id" but carries the account from `fb_id`. The space shows
    // that the value survives the encoding of the query.
    EXPECT_EQ(server.Seen(path)[0].Query("player_id"), "a b");
  }

  Device().applicationVersion = "2.4";
  Device().region = "VN";
  Device().timeZone = "Asia/Ho_Chi_Minh";
  EventManager::EventPurchase(TypeEvent::purchase, "brw_vipweekly", "t-1", "tok", "1.99", "USD");
  Drain();
  ASSERT_EQ(server.Seen("/api/event.jsp").size(), 1u);
  const SeenRequest event = server.Seen("/api/event.jsp")[0];
  EXPECT_EQ(event.method, "POST");
  EXPECT_EQ(event.Header("access-key"), "k-7");
  const Json body = *Json::Parse(event.body);
  // The time cannot be known beforehand, so it is read from the body and the rest is built from
  // it. The same stamp has to appear as `request_id` and `player_id`, and as a date with the month
  // first: 4 March 2027, 05:06:07 becomes "03/04/2027 05:06:07".
  const std::int64_t stamp = body["clientTime"].AsInt64();
  const DateTime when = DateTime::FromMilliseconds(stamp);
  EXPECT_EQ(event.body,
            fmt::format(R"({{"clientTime":{0},"request_id":"{0}","player_id":"{0}","type":"purchase",)"
                        R"("product_id":"brw_vipweekly","transaction_id":"t-1","purchase_token":"tok",)"
                        R"("purchase_value":"1.99","purchase_currency":"USD",)"
                        R"("purchase_date":"{1:02}/{2:02}/{3:04} {4:02}:{5:02}:{6:02}","app_ver":"2.4",)"
                        R"("platform":"Android","country":"VN","timezone":"Asia/Ho_Chi_Minh"}})",
                        stamp, when.Month(), when.Day(), when.Year(), when.Hour(), when.Minute(), when.Second()));
}

TEST_F(SyncRequests, NoAccountHashOrRecordReachesTheLog) {
  Object listener;
  std::vector<std::string> lines;
  Log::Written().Connect(listener, [&lines](Log::Level, std::string_view line) { lines.emplace_back(line); });
  PlainPrefs().SetString(EventManager::keySyncHash, "hash-secret");
  PlainPrefs().SetString(EventManager::keySocialId, "acct-secret");
  UserDataManager::user(User{.player_id = "p-secret", .fb_id = "acct-secret"});
  // With this answer the upload goes ahead, so the log also covers a whole save.
  server.Answer(kStatus, 200, R"({"code":404})");
  server.Answer("/api/get_user_data.jsp", 200,
                R"({"code":200,"data":{"player_id":"p-secret","fb_id":"acct-secret","sync_hash":"hash-secret"}})");
  // The new hash contains "hash-secret", so the search below finds either of the two.
  server.Answer(kSave, 200, R"({"code":200,"data":{"new_sync_hash":"hash-secret-2"}})");
  EventManager::CheckUserExists();
  EventManager::SaveDataGame(UserDataManager::user());
  EventManager::GetDataGame();
  Drain();
  // These three checks show that the upload and the download took place and that something was
  // logged. Without them a silent run would pass.
  ASSERT_EQ(server.Seen(kSave).size(), 1u);
  ASSERT_EQ(UserDataManager::user().sync_hash, "hash-secret");
  ASSERT_FALSE(lines.empty());
  for (const std::string& line : lines) {
    for (const char* secret : {"hash-secret", "acct-secret", "p-secret"}) {
      EXPECT_EQ(line.find(secret), std::string::npos) << line;
    }
  }
}

}  // namespace
}  // namespace brawlora
