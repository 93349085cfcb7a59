// The board of PvP points, beside the player's own standing. It is opened from the PvP lobby, and its request ends when
// it is hidden, so that the next opening asks again.
#pragma once

#include <string>

#include "online/leaderboards/leaderboard_base.h"

namespace brawlora {

class Portrait;

class FormLeaderboard : public LeaderboardBase {
 public:
  FormLeaderboard() : LeaderboardBase("PvpPoint", true) {}

  int IdNational = 0;
  std::string strName;
  int IdAvt = 0;
  /// The player's place among the ranked, as the PvP lobby last heard it from the server; 0 or less while unknown. The
  /// lobby writes it.
  int yourRank = 0;

  void Open() override;
  /// Fills the player's own row from the stores; `_Init` does the same.
  void SetInforUser();
  void _Init() { SetInforUser(); }

 private:
  void Build() override;
  Routine Request(NetController& client, Reply onSuccess, Reply onError) override;
  void OnRequestStarted() override;

  Ref<Portrait> imgAvt;
  Ref<Image> imgNational;
  Ref<Label> txtRank;
  Ref<Label> txtName;
  Ref<Label> txtNameNational;
  Ref<Label> txtScore;
};

}  // namespace brawlora
