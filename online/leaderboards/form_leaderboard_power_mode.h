// The tower's board of highest stages. The tower's screen loads it, while it is still hidden, and shows its leader.
#pragma once

#include "foundation/data/enums.h"
#include "online/leaderboards/leaderboard_base.h"

namespace brawlora {

class FormLeaderboardPowerMode : public LeaderboardBase {
 public:
  FormLeaderboardPowerMode() : LeaderboardBase("StagePowerChallenge") {}

  /// The labels for the leader's name and stage, which the tower's screen lends it. Both are optional.
  Ref<Label> txtName;
  Ref<Label> txtStage;
  /// The leader's strongest hero, when the reply names one. The number may lie outside the hero table.
  Signal<HeroID> leaderHeroFound;

 private:
  void Build() override;
  RoutineHandle Request(NetController& client, Reply onSuccess, Reply onError) override;
  void ShowLeader(const Json& row) override;
};

}  // namespace brawlora
