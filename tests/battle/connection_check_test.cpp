/*
 * Checks that a connection probe which gets no reply neither stops the game nor lasts too long
 * after a won pvp fight. The fixture listens on a local socket without accepting from it, and the
 * test points the probe's setting there before the fight ends.
 */
#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/services/http.h"
#include "engine/services/settings.h"
#include "tests/battle/match_fixture.h"

namespace brawlora {
namespace {

class ConnectionCheckSlow : public MatchTest {
 protected:
  ~ConnectionCheckSlow() override { close(listener_); }

  /// An address that takes connections and never answers.
  std::string SilentServer() const {
    // The port stays zero, which lets the system pick a free one.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    EXPECT_EQ(bind(listener_, generic, length) | listen(listener_, 1) | getsockname(listener_, generic, &length), 0);
    return fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port));
  }

 private:
  int listener_ = socket(AF_INET, SOCK_STREAM, 0);
};

TEST_F(ConnectionCheckSlow, AfterAPvpWinTheGameRunsOnAndGivesUpWithinFiveSeconds) {
  Begin("pvp");
  Settings::Set("connection_probe_url", SilentServer());
  Match().isConnected = true;
  Finish(Enemy());
  ASSERT_TRUE(Game().WaitUntil([] { return Http::RequestsInFlight() > 0; }, 10));
  // Sending the request must not clear the flag by itself; only giving up on it may.
  Play("wait 0.1");
  EXPECT_TRUE(Match().isConnected);
  EXPECT_TRUE(Game().WaitUntil([] { return !Match().isConnected; }, 5));
}

}  // namespace
}  // namespace brawlora
