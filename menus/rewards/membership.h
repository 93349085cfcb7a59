// The pass's membership, which two screens sell: what it grants, and how it is presented.
#pragma once

#include "engine/ui/view.h"
#include "foundation/prelude.h"

namespace brawlora {

/// Makes the player a member and removes the ads. False, with nothing done, when this device has had it already.
bool GrantMembership();

/// What the membership gives in the review presentation, whose member offer shows it.
View MembershipBenefits();
/// The welcome for a new member. It covers its parent, and starts hidden.
View MembershipWelcome(Handler onOk);

}  // namespace brawlora
