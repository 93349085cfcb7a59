/*
 * Starts the server inside the test process on a throwaway data folder and checks its answers over
 * HTTP, turning to the server object itself for keys, settings and stored records. The fixture
 * puts a fixed key file in place before the first start, because the signatures written out in the
 * tests were computed with that access key. A restart reuses the same folder, which is how a test
 * shows what is kept on disk. A refusal shows either as the HTTP status or as a `code` in the JSON
 * body, so each check has to read the right one.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <pugixml.hpp>

#include <filesystem>
#include <optional>
#include <set>

#include "engine/core/error.h"
#include "engine/services/json.h"
#include "foundation/platform/remote_config.h"
#include "tests/online/independent_md5.h"
#include "tests/support/temp_folder.h"
#include "tools/local_server/local_server.h"

namespace brawlora::local_server {
namespace {

// A data folder with keys of its own, so that the signatures below could be worked out by hand.
constexpr const char* kAccessKey = "0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0";
// The logger takes its key in the `apikey` query parameter, not in the `access-key` header.
constexpr const char* kLoggerKey = "Lk3Jd9Qw2Er7Ty5Ui1Op8As4Df6Gh0Zx";
// Repeats both constants above, so a change to either must be made here too, or requests that
// carry the constants would be refused.
constexpr const char* kKeysJson =
    R"({"access_key":"0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0","logger_key":"Lk3Jd9Qw2Er7Ty5Ui1Op8As4Df6Gh0Zx"})";

// What a request brought back. Status 0 means that no response arrived, which no expectation here
// accepts.
struct Answer {
  int status = 0;
  Json body;
};

class LocalServerTest : public testing::Test {
 protected:
  // The key file has to be there before the server starts, or the server would make keys of its
  // own.
  LocalServerTest() {
    folder.Write("keys.json", kKeysJson);
    StartServer();
  }

  // Starts the server, or restarts it over the same folder. The old server is destroyed before the
  // new one is built, so two never share the folder, and the client is remade from the new
  // server's address. If the options are refused, the exception leaves `server` empty and `client`
  // on the former address, so no request may follow until another start succeeds.
  void StartServer(std::vector<std::string> remote = {}) {
    server.reset();
    server.emplace(ServerOptions{.dataFolder = folder.Path(), .remote = std::move(remote)});
    client.emplace(server->Base());
  }

  // Headers with the access key. Passing `{}` to `Get` or `Post` instead sends the request without
  // a key.
  static httplib::Headers Key(const std::string& key = kAccessKey) { return {{"access-key", key}}; }

  Answer Get(const std::string& path, const httplib::Headers& headers = Key()) {
    return Read(client->Get(path.c_str(), headers));
  }
  Answer Post(const std::string& path, const std::string& body, const httplib::Headers& headers = Key()) {
    return Read(client->Post(path.c_str(), headers, body, "application/json"));
  }
  static Answer Read(const httplib::Result& result) {
    if (!result) return {};
    // A body that is not JSON is kept whole as a JSON string, so the status can still be checked
    // and the text is not lost.
    return {result->status, Json::Parse(result->body).value_or(Json(result->body))};
  }

  // The signature covers the player, the code, the time and the access key, joined by `*`. The
  // time in this body must therefore stay the one in the signed texts: changing it makes both
  // written-out signatures wrong.
  Answer Redeem(const std::string& player, const std::string& code, const std::string& sign) {
    return Post("/api/giftcode/redeem.jsp",
                fmt::format(R"({{"clientTime":1767000000000,"playerId":"{}","code":"{}","time":1767000000000,)"
                            R"("sign":"{}"}})",
                            player, code, sign));
  }

  TempFolder folder;
  std::optional<LocalServer> server;
  std::optional<httplib::Client> client;
};

TEST(LocalServerKeys, AreMadeAtTheFirstStartKeptPrivateAndReadAgain) {
  TempFolder folder;
  std::string accessKey;
  {
    // The inner block ends this server before another one opens the same folder.
    const LocalServer server({.dataFolder = folder.Path()});
    accessKey = server.Keys().accessKey;
    EXPECT_EQ(accessKey.size(), 36u);
    // The key has the text form of a UUID: eight digits, then a hyphen at index 8, 36 characters
    // in all.
    EXPECT_EQ(accessKey[8], '-');
    EXPECT_EQ(server.Keys().loggerKey.size(), 32u);
    const Json settings = server.Settings("org.brawlora.game");
    EXPECT_EQ(settings["access_key"].AsString(), accessKey);
    EXPECT_EQ(settings["remote_api_url"].AsString(), server.Base());
    EXPECT_EQ(settings["event_logger.org.brawlora.game"].AsString(),
              server.Base() + "/?apikey=" + server.Keys().loggerKey);
  }
  // The mask keeps the nine permission bits' last six: mode 0600 gives 0 and passes, while 0644
  // would leave 0044 and fail.
  const auto permissions = std::filesystem::status(folder.Path() / "keys.json").permissions();
  EXPECT_EQ(permissions & (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
            std::filesystem::perms::none);
  EXPECT_EQ(LocalServer({.dataFolder = folder.Path()}).Keys().accessKey, accessKey);

  TempFolder other;
  // A different folder gets a different key, so the key is not a constant of the program.
  EXPECT_NE(LocalServer({.dataFolder = other.Path()}).Keys().accessKey, accessKey);

  // A key file cut off in the middle stops the start with an error; it is not silently replaced
  // with new keys.
  folder.Write("keys.json", "{\"access_key\":");
  EXPECT_THROW(LocalServer({.dataFolder = folder.Path()}), InputError);
}

TEST_F(LocalServerTest, TheRemoteApiAndTheGiftCodesAskForTheAccessKey) {
  const struct {
    const char* method;
    const char* path;
  } guarded[] = {
      {"POST", "/api/user.jsp"},
      {"GET", "/api/remote_config.jsp?player_id=d&environment=RELEASED"},
      {"GET", "/api/get_sync_status.jsp?player_id=a&fb_id=a&sync_hash="},
      {"POST", "/api/save_user_data.jsp"},
      {"GET", "/api/get_user_data.jsp?player_id=a&fb_id=a"},
      {"POST", "/api/giftcode/redeem.jsp"},
  };
  for (const auto& [method, path] : guarded) {
    // Each path is tried with no key and with one that differs from the right key in its last
    // character only, so a comparison of just the beginning would be caught.
    for (const httplib::Headers& headers : {httplib::Headers{}, Key("0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f1")}) {
      // The method is a `const char*`, so it is made a string first; a plain `==` would compare
      // pointers.
      const Answer answer = std::string(method) == "GET" ? Get(path, headers) : Post(path, "{}", headers);
      EXPECT_EQ(answer.status, 401) << method << ' ' << path;
      EXPECT_FALSE(answer.body.Has("data")) << path;
    }
  }
  // With the key, the only fault left is the body.
  EXPECT_EQ(Post("/api/user.jsp", "{}").status, 400);
  EXPECT_EQ(Post("/api/user.jsp", R"({"clientTime":1,"player_id":"d3v1ce"})").body["code"].AsInt(), 200);
}

TEST_F(LocalServerTest, ServesEveryConfigurationKeyWithTheReviewPresentationOff) {
  const Answer answer = Get("/api/remote_config.jsp?player_id=d3v1ce&environment=RELEASED");
  ASSERT_EQ(answer.status, 200);
  const Json& data = answer.body["data"];
  // Pins the number of served keys: adding or removing one means changing this count.
  EXPECT_EQ(data.Entries().size(), 24u);
  for (const auto& [key, value] : data.Entries()) {
    if (key.find("Review") != std::string::npos || key.find("ModeFake") != std::string::npos) {
      // The default is the value that fails the check, so an entry that cannot be read as a
      // boolean does not pass for false.
      EXPECT_FALSE(value.AsBool(true)) << key;
    }
  }
  // The game's own reader takes every value as it is served.
  const std::optional<RemoteConfigData> read = RemoteConfigData::FromJson(answer.body.Dump());
  ASSERT_TRUE(read && read->data);
  EXPECT_EQ(read->data->factorDameBossApeMode, 1);
  EXPECT_EQ(read->data->factorHpBossApeMode, 1);
  EXPECT_TRUE(read->data->turnOnGiftcode);
  EXPECT_EQ(Get("/api/remote_config.jsp?player_id=d3v1ce&environment=STAGING").status, 400);

  // An override is written `key=value` and read in the type of its key: here a boolean, an
  // integer, a text with a space in it and a fraction.
  StartServer({"Adr_OnModeFake_NewVersion=true", "timeSpinWait=9", "adr_namePush=Kite Run", "factorHpBossApeMode=2.5"});
  const Json overridden = Get("/api/remote_config.jsp?player_id=d3v1ce&environment=DEV").body["data"];
  EXPECT_TRUE(overridden["Adr_OnModeFake_NewVersion"].AsBool());
  EXPECT_EQ(overridden["timeSpinWait"].AsInt(), 9);
  EXPECT_EQ(overridden["adr_namePush"].AsString(), "Kite Run");
  EXPECT_EQ(overridden["factorHpBossApeMode"].AsFloat(), 2.5f);
  // Overriding values leaves the order of the entries as it was.
  EXPECT_EQ(overridden.Entries()[0].first, "version_IOS");

  // In turn: an unknown key, a word for a number, a word other than true or false for a boolean,
  // and no `=` at all. Each throws while the server is being built and leaves none running, so
  // this loop has to come last.
  for (const char* bad : {"noSuchKey=1", "timeSpinWait=fast", "turnOnGiftcode=yes", "coinAddPush"}) {
    EXPECT_THROW(StartServer({bad}), InputError) << bad;
  }
}

TEST_F(LocalServerTest, AGiftCodeIsRedeemedOnceForEachPlayerAndOnlyWithItsSignature) {
  // md5("dev-1*WELCOME*1767000000000*" + access key), and the same for dev-2.
  const std::string signOne = "d01b49d0c7e36ccee2e663a167098ae9";
  const std::string signTwo = "4af9183105f504a4730cc9a0c8e07072";

  // A signature made for another player is refused, and the attempt does not use up the code: the
  // next request still redeems it.
  EXPECT_EQ(Redeem("dev-1", "WELCOME", signTwo).body["code"].AsInt(), 401);
  const Answer first = Redeem("dev-1", "WELCOME", signOne);
  EXPECT_EQ(first.status, 200);
  EXPECT_EQ(first.body["code"].AsInt(), 200);
  EXPECT_EQ(first.body["data"]["code"].AsString(), "WELCOME");
  EXPECT_EQ(first.body["data"]["attrs"].Dump(),
            R"({"REWARD_COIN":5000,"REWARD_GEM":0,"REWARD_SKILL":0,"REWARD_SOULTYPE":0,"REWARD_SOULVALUE":0})");

  // Still refused after a restart: the redemptions are kept in the data folder.
  StartServer();
  const Answer again = Redeem("dev-1", "WELCOME", signOne);
  EXPECT_EQ(again.body["code"].AsInt(), 409);
  // The refusal carries no reward data that a client could grant a second time.
  EXPECT_FALSE(again.body.Has("data"));
  // The redemption by dev-1 does not count against dev-2.
  EXPECT_EQ(Redeem("dev-2", "WELCOME", signTwo).body["code"].AsInt(), 200);

  // Signed correctly, so that the request gets past the signature check and the unknown code
  // itself is what is refused.
  const std::string unknownSign = IndependentMd5(std::string("dev-1*NOSUCH*1767000000000*") + kAccessKey);
  EXPECT_EQ(Redeem("dev-1", "NOSUCH", unknownSign).body["code"].AsInt(), 404);
  // JSON with a field of the wrong type is answered with a `code` of 400, whereas a body that is
  // not JSON at all, below, fails with HTTP status 400.
  EXPECT_EQ(Post("/api/giftcode/redeem.jsp", R"({"playerId":"dev-1","code":"WELCOME","time":"soon","sign":""})")
                .body["code"]
                .AsInt(),
            400);
  EXPECT_EQ(Post("/api/giftcode/redeem.jsp", "not json").status, 400);
}

TEST_F(LocalServerTest, ARecordIsSyncedOnlyWithTheRightChecksumAndHashes) {
  // Ends at `sync_hash=`, so that a hash can be appended; as it stands, it asks with an empty one.
  const std::string status = "/api/get_sync_status.jsp?player_id=acct&fb_id=acct&sync_hash=";
  // An unknown account is an answer with a code, not an HTTP failure.
  const Answer none = Get(status);
  EXPECT_EQ(none.status, 200);
  EXPECT_EQ(none.body["code"].AsInt(), 404);
  EXPECT_EQ(Get("/api/get_user_data.jsp?player_id=acct&fb_id=acct").body["code"].AsInt(), 404);

  // Saves the same attributes each time; `hash` is the one the device believes is current, and
  // `checksum` signs the request.
  const auto save = [&](const std::string& hash, const std::string& checksum) {
    return Post("/api/save_user_data.jsp",
                fmt::format(R"({{"player_id":"p1","fb_id":"acct","sync_hash":"{}","checksum":"{}",)"
                            R"("attrs":{{"coins":120}}}})",
                            hash, checksum));
  };
  EXPECT_EQ(save("", IndependentMd5("acct-|-p1-|-wrong-key")).status, 403);
  // md5("acct-|-p1-|-" + access key)
  const Answer saved = save("", "9efe88799b6a2315b8fec192706ca197");
  ASSERT_EQ(saved.body["code"].AsInt(), 200);
  // The server issues the hash, and a device sends it back to show which version of the record it
  // holds.
  const std::string hash = saved.body["data"]["new_sync_hash"].AsString();
  EXPECT_EQ(hash.size(), 32u);

  // Both defaults are the opposite of what is expected, so a missing `sync_status` fails either
  // check.
  EXPECT_TRUE(Get(status + hash).body["data"]["sync_status"].AsBool(false));
  EXPECT_FALSE(Get(status + "stale").body["data"]["sync_status"].AsBool(true));

  const Json record = Get("/api/get_user_data.jsp?player_id=acct&fb_id=acct").body["data"];
  EXPECT_EQ(record["attrs"]["coins"].AsInt(), 120);
  EXPECT_EQ(record["sync_hash"].AsString(), hash);

  // A device whose hash is behind signs it as a fourth part; in step, it signs three.
  const std::string threeParts = std::string("acct-|-p1-|-") + kAccessKey;
  // The hash sent is not the stored one, so three signed parts no longer suffice and the save is
  // refused. The next line signs `acct-|-p1-|-<key>-|-stale` and is accepted.
  EXPECT_EQ(save("stale", IndependentMd5(threeParts)).status, 403);
  const Answer behind = save("stale", IndependentMd5(threeParts + "-|-stale"));
  ASSERT_EQ(behind.body["code"].AsInt(), 200);
  const std::string next = behind.body["data"]["new_sync_hash"].AsString();
  // The attributes are the same as before, yet the save brings a new hash, so a device still
  // holding the old one is now behind.
  EXPECT_NE(next, hash);
  EXPECT_EQ(save(next, IndependentMd5(threeParts)).body["code"].AsInt(), 200);
  EXPECT_EQ(Post("/api/save_user_data.jsp", R"({"fb_id":7})").status, 400);
}

TEST_F(LocalServerTest, TheBoardsRankTheProfilesTheyAreSent) {
  const std::string root = "/brawlora/api/user/";
  // The board pages are called without an access key.
  const auto upload = [&](const std::string& profile) { return Post(root + "index.php", profile, {}); };
  EXPECT_EQ(Get(root + "getrandomuser.php", {}).body.Dump(), R"({"data":[]})");
  EXPECT_EQ(upload(R"({"Id":"a","Name":"Ash","IdNational":3,"IdAvt":1,"PvpPoint":40,"StagePowerChallenge":7,)"
                   R"("CharStrongest":"12","RaidScore":0})")
                .status,
            200);
  upload(R"({"Id":"b","Name":"Bo","IdNational":5,"PvpPoint":90.5,"StagePowerChallenge":2,"RaidScore":300})");
  // With 0 PvP points this player is left off the PvP board, but the raid score of 100 puts them
  // on the raid board.
  upload(R"({"Id":"c","Name":"Cy","PvpPoint":0,"RaidScore":100})");
  // A second upload replaces the first.
  upload(R"({"Id":"a","Name":"Ash","IdNational":3,"IdAvt":1,"PvpPoint":60,"StagePowerChallenge":7,)"
         R"("CharStrongest":"12"})");
  // Without an `Id` the profile is refused. Had it been stored, its score of 1e9 would lead the
  // PvP board checked below.
  EXPECT_EQ(upload(R"({"Name":"nobody","PvpPoint":1e9})").status, 400);
  EXPECT_EQ(upload("[1,2]").status, 400);

  // Highest first: 90.5, then 60. The 60 is from the second upload of `a`, whose earlier 40 is
  // gone, and the avatar that `b` never sent is served as 0.
  EXPECT_EQ(Get(root + "getleaderboard.php", {}).body.Dump(),
            R"({"data":[{"Id":"b","Name":"Bo","IdNational":5,"IdAvt":0,"PvpPoint":90.5},)"
            R"({"Id":"a","Name":"Ash","IdNational":3,"IdAvt":1,"PvpPoint":60}]})");
  // Here `a` leads with stage 7 against 2, although `b` leads in PvP points.
  EXPECT_EQ(Get(root + "getleaderboardStage.php", {}).body["data"].Items()[0].Dump(),
            R"({"Id":"a","Name":"Ash","IdNational":3,"IdAvt":1,"StagePowerChallenge":7,"CharStrongest":"12"})");
  const Json raid = Get(root + "getleaderboardApeMode.php", {}).body["data"];
  ASSERT_EQ(raid.Items().size(), 2u);
  // Scores 300 and 100, in that order; `a` has no raid score after its second upload and is
  // absent.
  EXPECT_EQ(raid.Items()[0]["Id"].AsString() + raid.Items()[1]["Id"].AsString(), "bc");
  // The ranks follow the PvP board, counted from 1.
  EXPECT_EQ(Get(root + "getmyrank.php", {}).body.Dump(),
            R"({"data":[{"Id":"b","row_number":1},{"Id":"a","row_number":2}]})");

  // The draw is random, so the test asks only that each name drawn is a known one, not that all
  // three turn up. `includes` needs sorted ranges, which `std::set` provides.
  std::set<std::string> drawn;
  for (int i = 0; i < 20; ++i)
    drawn.insert(Get(root + "getrandomuser.php", {}).body["data"].Items()[0]["Name"].AsString());
  EXPECT_TRUE(std::ranges::includes(std::set<std::string>{"Ash", "Bo", "Cy"}, drawn));
}

TEST(LocalServerSamples, MadeUpPlayersAreTheSameOnEveryStartAndNotAllHaveRaided) {
  TempFolder folder;
  std::vector<std::string> first;
  {
    LocalServer server({.dataFolder = folder.Path(), .samplePlayers = 30});
    // The limit of 100 lies well above 30, so surplus players would show in the count.
    first = server.Store().Ranked(Ranking::PvpPoint, 100);
    ASSERT_EQ(first.size(), 30u);
    // Some have no raid score, and so stay off that board.
    const std::size_t raiders = server.Store().Ranked(Ranking::RaidScore, 100).size();
    EXPECT_GT(raiders, 0u);
    EXPECT_LT(raiders, 30u);
    for (const std::string& text : first) {
      const Json profile = *Json::Parse(text);
      EXPECT_TRUE(profile["Id"].AsString().starts_with("sample-"));
      EXPECT_FALSE(profile["Name"].AsString().empty());
      EXPECT_GE(profile["IdNational"].AsInt(), 0);
    }
  }
  // A second start replaces them rather than adding more.
  LocalServer again({.dataFolder = folder.Path(), .samplePlayers = 30});
  // Compares texts and order. Players added beside the old ones would give 60 entries, and players
  // made up afresh would differ in their text.
  EXPECT_EQ(again.Store().Ranked(Ranking::PvpPoint, 100), first);
}

TEST_F(LocalServerTest, TheLoggerKeepsReportsSentWithItsKey) {
  const std::string report = R"({"clientTime":1767000000000,"level":3})";
  EXPECT_EQ(Post("/", report, {}).status, 401);
  EXPECT_EQ(Post("/?apikey=Lk4Oq2Gd7Kb3Yx0Vu7Gc0Zs9Zv5Ux3Ar", report, {}).status, 401);
  EXPECT_EQ(Post(std::string("/?apikey=") + kLoggerKey, "{cut", {}).status, 400);
  // None of the three refused reports was stored: no key, a key wrong in its last character, and
  // the right key with a body cut short.
  EXPECT_EQ(server->Store().EventCount(), 0);
  EXPECT_EQ(Post(std::string("/?apikey=") + kLoggerKey, report, {}).status, 200);
  EXPECT_EQ(server->Store().EventCount(), 1);
}

TEST_F(LocalServerTest, ServesTheMoreGamesListAndTheConnectionPage) {
  const httplib::Result list = client->Get("/more_game/files/android.xml");
  ASSERT_TRUE(list);
  pugi::xml_document document;
  ASSERT_TRUE(document.load_string(list->body.c_str()));
  // The data folder holds no list yet, so this one comes from the server itself.
  EXPECT_TRUE(document.child("moregames"));

  // A list placed in the data folder is served from the next request on, without a restart.
  folder.Write("more_games.xml",
               "<moregames><app><link>https://example.org/a</link><icon>https://example.org/a.png"
               "</icon><name>A</name></app></moregames>");
  // Loading again replaces the former tree. The response is a temporary, but pugixml copies the
  // text, so the document outlives it.
  ASSERT_TRUE(document.load_string(client->Get("/more_game/files/android.xml")->body.c_str()));
  EXPECT_STREQ(document.select_node("/moregames/app/name").node().text().get(), "A");

  const httplib::Result page = client->Get("/connection_test.html");
  ASSERT_TRUE(page);
  EXPECT_EQ(page->status, 200);
  EXPECT_EQ(client->Get("/nothing/here")->status, 404);
}

}  // namespace
}  // namespace brawlora::local_server
