// The PvP search borrows a random player's identity while it waits, and stops listening once the opponent is shown:
// a reply that comes after that must reach nobody.
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/engine.h"
#include "engine/scene/game_object.h"
#include "engine/services/settings.h"
#include "foundation/player/variable_system.h"
#include "menus/menu_manager.h"
#include "modes/pvp/form_invite_pvp.h"
#include "modes/pvp/opponent_maker.h"
#include "online/leaderboards/net_controller.h"
#include "tests/menus/menu_roads.h"
#include "tests/online/drain.h"
#include "tests/online/loopback_server.h"
#include "tests/support/play_test.h"

namespace brawlora {
namespace {

constexpr char kRandomUser[] = "/brawlora/api/user/getrandomuser.php";

class RandomUser : public testing::Test {
 protected:
  RandomUser() {
    Settings::Set("leaderboard_url", server.Base());
    server.Answer(kRandomUser, 200, R"({"data":[{"Name":"Ashwen","IdNational":"3","IdAvt":"12"}]})");
    client = &GameObject::Create("NetController").Add<NetController>();
    run.Tick();
  }

  /// Asks, and stops listening at once when `stopped`. Returns the identities heard.
  std::vector<PvpIdentity> Ask(bool stopped) {
    std::vector<PvpIdentity> heard;
    Component& search = GameObject::Create("Search").Add<Component>();
    const RoutineHandle request = search.Run(client->IEGetRandomUser([&heard](const HttpResponse& reply) {
      if (auto found = OpponentMaker::ReadRandomUser(reply.body, "Mira", {.nations = 10, .avatars = 20})) {
        heard.push_back(*found);
      }
    }));
    if (stopped) request.Stop();
    DrainRequests(run);
    for (int tick = 0; tick < 10; ++tick) run.Tick();
    return heard;
  }

  LoopbackServer server;
  Engine run;
  NetController* client = nullptr;
};

TEST_F(RandomUser, AReplyInTimeLendsItsIdentityAndALateOneNone) {
  const std::vector<PvpIdentity> heard = Ask(false);
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].name, "Ashwen");
  EXPECT_EQ(heard[0].nation, 3);
  EXPECT_EQ(heard[0].avatar, 12);

  EXPECT_TRUE(Ask(true).empty());
  EXPECT_EQ(server.Seen(kRandomUser).size(), 2u);
}

// In the lobby the search shows its opponent once its wait is over, whether or not the server has lent an identity by
// then. One lent later is worn by nobody: neither that opponent nor the next, whom a challenge brings with no search.
class LateIdentity : public PlayTest {
 protected:
  /// A seed under which the search asks the server, and waits less than the request may take.
  static constexpr std::uint64_t kAsksAndWaitsBriefly = 5;

  LateIdentity() {
    server.Answer(kRandomUser, 200, R"({"data":[{"Name":"Latecomer","IdNational":"3","IdAvt":"2"}]})");
    server.Hold(kRandomUser);
    options.set = {"keyTutorialInGame=int:1", "Char_Unlock_7=text:True", "levelStoryMax_=int:6",
                   "keyNamePlayer=text:Rival9", "keyEndSeasonPvp2=int:1"};
    options.beforeStart = [this] {
      Settings::Set("leaderboard_url", server.Base());
      Settings::Set("connection_probe_url", server.Base() + "/probe");
    };
  }

  LoopbackServer server;
};

TEST_F(LateIdentity, IsWornByNobody) {
  Play("until FormMenu 20");
  Play(kToThePvpLobby);
  Play("until FormPvP/_OnClickSelectLeagues:0");
  LeagueMatch& match = VariableSystem::leagueMatch;
  match.NameBot.clear();
  SeedRandom(kAsksAndWaitsBriefly);
  Play("tap FormPvP/_OnClickSelectLeagues:0");
  ASSERT_TRUE(Game().WaitUntil([this] { return !server.Seen(kRandomUser).empty(); }, 2));
  // Shown before the request gives up, so that its answer can still come.
  ASSERT_TRUE(Game().WaitUntil([&match] { return !match.NameBot.empty(); }, 4.5));
  EXPECT_NE(match.NameBot, "Latecomer");
  server.Release(kRandomUser);
  Play("wait 1.5");
  EXPECT_NE(match.NameBot, "Latecomer");

  MenuManager::Instance()->formInvitePvp->Init(0);
  Play(R"(tap FormInvitePvp/_OnClickAccept
          until FormPvP/_OnClickSelectHero:0 5)");
  EXPECT_FALSE(match.NameBot.empty());
  EXPECT_NE(match.NameBot, "Latecomer");
}

}  // namespace
}  // namespace brawlora
