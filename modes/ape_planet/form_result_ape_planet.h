// The result of an ape fight, won or lost, in the battle scene. The damage dealt is added to the raid score and the
// giant's remaining health is kept for the next fight; a win pays the difficulty's rewards and opens the next one. Both
// ways out upload the public profile, under a made-up name if the player has none yet.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "foundation/ui/form_base.h"

namespace brawlora {

class DataApePlanetMode;
class ItemGiftApePlanet;

class FormResultApePlanet : public FormBase {
 public:
  Ref<GameObject> objWin, objLose;
  std::array<Ref<ItemGiftApePlanet>, 3> arrItemGiftApe;
  Ref<Label> txtCoin, txtCoinPvp, txtNameBoss, txtHpCollectedWin, txtHpCollectAllTime;
  Ref<Label> txtNameBossLose, txtHpCollectedLose, txtHpCollectAllTimeLose, txtRemainingBoss;
  /// The damage dealt in this fight.
  std::uint32_t hpCollect = 0;

  void Init(bool isWin);
  void _OnClickClose();
  /// Back to the ape planet's screen.
  void _OnClickContinue();
  /// Uploads the profile, under the name suggested on this device while the player has chosen none.
  void SendDataServer();

 private:
  void Build() override;
  void OnWin(const std::string& bossTitle);
  void OnLose(const std::string& bossTitle, float remaining);
};

}  // namespace brawlora
