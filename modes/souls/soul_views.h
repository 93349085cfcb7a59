// What the soul screens share: a tier's tile, its owned-count line, and the two sounds of a grant.
#pragma once

#include "engine/ui/view.h"
#include "foundation/data/enums.h"
#include "foundation/ui/form_base.h"

namespace brawlora::souls {

/// The menu's reward chime, played on every grant of souls.
void PlayRewardSound();
/// The souls of every tier, one small tile each, in a row: what the player holds while buying, merging or splitting.
/// `counts` receives one label per tier.
View OwnedRow(std::vector<Ref<Label>>& counts, float tileSize = 58);
/// Writes the held counts into labels made by `OwnedRow`.
void ShowOwned(const std::vector<Ref<Label>>& counts);

}  // namespace brawlora::souls
