// What the offer and the reward screen of the weekly subscription show alike: the list of what it gives, and the tiles
// of the daily gift and the trial bonus.
#pragma once

#include "engine/ui/view.h"
#include "foundation/prelude.h"

namespace brawlora {

/// Every benefit, in two columns.
View SubscriptionBenefits();
/// The shorter list of the review presentation, whose heroes and isle are not in it.
View SubscriptionBenefitsReview();
/// The tiles of the gift of each day.
View SubscriptionDailyGift(float tileSize);
/// The tiles of the bonus of a first subscription.
View SubscriptionTrialGift(float tileSize);

}  // namespace brawlora
