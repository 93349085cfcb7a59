/*
 * Runs the reward at once for a pass member in the review presentation, and otherwise hands it to
 * the ad interface; without one, no reward is given.
 */
#include "modes/tower/tower_video.h"

#include "foundation/platform/cc_interface.h"
#include "foundation/platform/presentation.h"
#include "foundation/player/variable_system.h"

namespace brawlora {

void RewardAfterTowerVideo(std::string_view placement, Callback reward) {
  if (IsForReview() && VariableSystem::IsVipBattlePass) return reward();
  if (CC_Interface::current)
    CC_Interface::current->ShowRewardAds(std::move(reward), placement, VariableSystem::LevelMax);
}

}  // namespace brawlora
