// The ape planet's board of raid scores. Its request goes on while it is hidden.
#pragma once

#include "online/leaderboards/leaderboard_base.h"

namespace brawlora {

class FormLeaderboardApe : public LeaderboardBase {
 public:
  FormLeaderboardApe() : LeaderboardBase("RaidScore") {}

  void Open() override;

 private:
  void Build() override;
  RoutineHandle Request(NetController& client, Reply onSuccess, Reply onError) override;
};

}  // namespace brawlora
