// The ape planet's board of raid scores, a popup of the ape planet's screen. That screen loads it when it opens, and
// its request goes on while the board is hidden.
#pragma once

#include "online/leaderboards/leaderboard_base.h"

namespace brawlora {

class FormLeaderboardApe : public LeaderboardBase {
 public:
  FormLeaderboardApe() : LeaderboardBase("RaidScore", false) {}

  void Open() override;

 private:
  void Build() override;
  Routine Request(NetController& client, Reply onSuccess, Reply onError) override;
  void OnRequestStarted() override { isLoaded = true; }
};

}  // namespace brawlora
