// The tower's rewarded videos: the item pickers' extra item and the continue popup's reroll.
#pragma once

#include <string_view>

#include "engine/core/signal.h"
#include "foundation/prelude.h"

namespace brawlora {

/// Grants `reward` after a rewarded video of that placement, or at once for a member of the pass in the review
/// presentation. `reward` may run after its screen has gone, so it should hold a `Ref`.
void RewardAfterTowerVideo(std::string_view placement, Callback reward);

}  // namespace brawlora
