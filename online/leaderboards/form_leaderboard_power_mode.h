// The tower's board of highest stages, a popup of the tower's screen. That screen loads it, while it is still hidden,
// and shows its leader: the name, the stage and the strongest hero of the list's first row.
#pragma once

#include <string>

#include "foundation/data/enums.h"
#include "online/leaderboards/leaderboard_base.h"

namespace brawlora {

class FormLeaderboardPowerMode : public LeaderboardBase {
 public:
  FormLeaderboardPowerMode() : LeaderboardBase("StagePowerChallenge", false) {}

  /// The labels for the leader's name and stage, which the tower's screen lends it. Both are optional.
  Ref<Label> txtName;
  Ref<Label> txtStage;
  /// The leader's strongest hero as the server sent it.
  std::string strCharStrongest;
  /// The leader's strongest hero, when the reply names one by its number. The number may lie outside the hero table.
  Signal<HeroID> leaderHeroFound;
  /// The list's first row has been shown on the lent labels, whatever it says of the hero.
  Signal<> leaderFound;

  /// Shows the list that the tower's screen has loaded, or asks for it if nobody has.
  void Open() override;

 private:
  void Build() override;
  Routine Request(NetController& client, Reply onSuccess, Reply onError) override;
  void OnRequestStarted() override;
  void ShowLeader(const Json& row, double score) override;
};

}  // namespace brawlora
