// The PvP search borrows a random player's identity while it waits, and stops listening once the opponent is shown:
// a reply that comes after that must reach nobody.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/scene/game_object.h"
#include "engine/services/settings.h"
#include "modes/pvp/opponent_maker.h"
#include "online/leaderboards/net_controller.h"
#include "tests/online/drain.h"
#include "tests/online/loopback_server.h"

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

}  // namespace
}  // namespace brawlora
