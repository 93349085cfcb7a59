// The board of PvP points, beside the player's own standing. Its request ends when it is hidden.
#pragma once

#include "online/leaderboards/leaderboard_base.h"

namespace brawlora {

class Portrait;

class FormLeaderboard : public LeaderboardBase {
 public:
  FormLeaderboard() : LeaderboardBase("PvpPoint") {}

  void Open() override;

 private:
  void Build() override;
  RoutineHandle Request(NetController& client, Reply onSuccess, Reply onError) override;
  void SetInforUser();

  Ref<Portrait> imgAvt;
  Ref<Image> imgNational;
  Ref<Label> txtRank;
  Ref<Label> txtName;
  Ref<Label> txtNameNational;
  Ref<Label> txtScore;
};

}  // namespace brawlora
