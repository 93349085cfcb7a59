/*
 * Syncs a player's record over HTTP, first with the local server, which accepts or refuses
 * uploads, and then with a loopback server that gives broken answers. The fixture turns the
 * signals of `EventManager` into counts and pairs. A call only sends the request, so the tests
 * call `Drain` before they look at the results. The stored hash and the record in
 * `UserDataManager` carry over from one call to the next within a test.
 */
#include <gtest/gtest.h>

#include <set>
#include <thread>

#include "engine/engine.h"
#include "engine/services/settings.h"
#include "engine/services/store.h"
#include "online/net/event_manager.h"
#include "online/net/net_behaviour.h"
#include "tests/online/drain.h"
#include "tests/online/loopback_server.h"
#include "tests/support/temp_folder.h"
#include "tools/local_server/local_server.h"

namespace brawlora {
namespace {

using namespace QLNetWork;

class UserSync : public testing::Test {
 protected:
  UserSync() {
    EventManager::CallbackGetUser().Connect(listener, [this] { ++downloads; });
    EventManager::onCallbackSaveUser().Connect(listener, [this] { ++uploads; });
    EventManager::onCheckUserExists().Connect(listener,
                                              [this](bool ok, bool exists) { checks.push_back({ok, exists}); });
  }

  void Drain() { DrainRequests(run); }

  static User Record(int coins) {
    User user{.player_id = "p1", .fb_id = "acct"};
    user.attrs["coin"] = coins;
    return user;
  }

  Engine run;
  Object listener;
  int downloads = 0, uploads = 0;
  std::vector<std::pair<bool, bool>> checks;
};

TEST_F(UserSync, TheRecordHasItsBlockOfNumbersInOrderAndADamagedCopyIsReplaced) {
  const auto& names = AttributesUser::Names();
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 119u);
  // Pins the first and last names and those at 18 and 35, so that a name added, removed or moved
  // before them shows.
  EXPECT_EQ(names.front() + names[18] + names[35] + names.back(), "coinnumberOfCapsule_1openKi1_ArdospinWheelVideo");
  PlainPrefs().SetString(UserDataManager::userdataKey, "{\"player_id\":");
  // Reading is what repairs: the cut-off text gives a new record, which is also written back over
  // it, as the last line of the test checks.
  EXPECT_EQ(UserDataManager::user(), User{});
  EXPECT_EQ(UserDataManager::user().attrs["coin"], 5000);
  EXPECT_EQ(PlainPrefs().GetString(UserDataManager::userdataKey), User{}.ToJson());
}

TEST_F(UserSync, TheLocalServerTakesTheSignedUploadsAndGivesTheRecordBack) {
  // Declared before the server, so that the folder outlives it.
  TempFolder data;
  const local_server::LocalServer server({.dataFolder = data.Path()});
  Settings::Set("access_key", server.Keys().accessKey);
  Settings::Set("remote_api_url", server.Base());
  PlainPrefs().SetString(EventManager::keySocialId, "acct");
  UserDataManager::user(Record(1));

  EventManager::CheckUserExists();
  Drain();
  EventManager::SaveDataGame(Record(120));
  Drain();
  ASSERT_EQ(uploads, 1);
  const std::string firstHash = PlainPrefs().GetString(EventManager::keySyncHash);
  EXPECT_EQ(firstHash.size(), 32u);
  EventManager::CheckUserExists();
  Drain();
  // The first of each pair says that the server answered, the second that it knows the account. It
  // does so only after the first upload.
  EXPECT_EQ(checks, (std::vector<std::pair<bool, bool>>{{true, false}, {true, true}}));

  // In step the checksum has three parts; a device whose hash is behind signs four. The server takes both.
  EventManager::SaveDataGame(Record(130));
  Drain();
  // Puts the device out of step. The upload is still taken, and its answer replaces this text.
  PlainPrefs().SetString(EventManager::keySyncHash, "stale");
  EventManager::SaveDataGame(Record(140));
  Drain();
  EXPECT_EQ(uploads, 3);
  EXPECT_NE(PlainPrefs().GetString(EventManager::keySyncHash), firstHash);

  EventManager::GetDataGame();
  Drain();
  EXPECT_EQ(downloads, 1);
  // The record stored here held 1 coin, so 140 can only have come from the last upload.
  EXPECT_EQ(UserDataManager::user().attrs["coin"], 140);
  EXPECT_EQ(UserDataManager::user().sync_hash, PlainPrefs().GetString(EventManager::keySyncHash));

  // A wrong key is refused: no new hash.
  NetBehaviour::Instance()->accessKey = "wrong";
  EventManager::SaveDataGame(Record(150));
  Drain();
  EXPECT_EQ(uploads, 3);
}

TEST_F(UserSync, HostileAnswersChangeNothingAndTheQueryCarriesEachValueOnce) {
  LoopbackServer server;
  Settings::Set("remote_api_url", server.Base());
  // Put into the query as it stands, this would read as two accounts, "a" and "b c".
  UserDataManager::user(User{.player_id = "p1", .fb_id = "a&fb_id=b c"});
  PlainPrefs().SetString(EventManager::keySyncHash, "h&x");
  // A copy, to compare with once the answers have come.
  const User kept = UserDataManager::user();  // NOLINT(performance-unnecessary-copy-initialization)

  for (const char* body : {"", "{}", R"({"data":null})", R"({"code":200,"data":[1]})", R"({"code":200,"data":"x"})",
                           R"({"code":200,"data":{"attrs":)", "<data/>"}) {
    server.Answer("/api/get_user_data.jsp", 200, body);
    EventManager::GetDataGame();
    Drain();
    EXPECT_EQ(UserDataManager::user(), kept) << body;
  }
  EXPECT_EQ(downloads, 0);

  // None of these says clearly whether the record is in step, so no upload may follow. A 404, by
  // contrast, lets the upload go ahead.
  for (const char* status : {"", R"({"code":"abc"})", R"({"code":200,"data":{"sync_status":"maybe"}})",
                             R"({"code":200,"data":{}})", R"({"code":)"}) {
    server.Answer("/api/get_sync_status.jsp", 200, status);
    EventManager::SaveDataGame(kept);
    Drain();
  }
  EXPECT_TRUE(server.Seen("/api/save_user_data.jsp").empty());
  server.Answer("/api/get_sync_status.jsp", 500, R"({"code":500})");
  EventManager::CheckUserExists();
  Drain();
  // The single entry belongs to the check: the status requests made by the saves do not raise this
  // signal.
  EXPECT_EQ(checks, (std::vector<std::pair<bool, bool>>{{false, false}}));

  for (const SeenRequest& request : server.Seen("/api/get_sync_status.jsp")) {
    EXPECT_EQ(request.query.count("fb_id"), 1u);
    EXPECT_EQ(request.Query("fb_id"), "a&fb_id=b c");
    // The account again, and not the record's own "p1".
    EXPECT_EQ(request.Query("player_id"), "a&fb_id=b c");
    EXPECT_EQ(request.Query("sync_hash"), "h&x");
  }
  EXPECT_EQ(server.Seen("/api/get_user_data.jsp").at(0).Query("fb_id"), "a&fb_id=b c");
}

}  // namespace
}  // namespace brawlora
