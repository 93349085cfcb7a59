// The grant table: for a purchase that the store has confirmed, which selling screen's handler grants the product and
// under which placement the purchase is reported. The choice goes by the product, by the scene that is loaded and, for
// some products, by which screen is open or by the presentation. The handlers make the grants themselves; this only
// picks one. The facade hands each completed purchase here through `Links().grantPurchase`.
#pragma once

#include "foundation/data/enums.h"

namespace brawlora {

/// Runs the row for `product` in the loaded scene, if there is one, and always logs "Purchase success" last.
void GrantPurchase(IAP_Product product);

}  // namespace brawlora
