/*
 * Reaches the run's shared record of upward calls through the service lookup.
 */
#include "foundation/platform/links.h"

#include "engine/core/service.h"

namespace brawlora {

FoundationLinks& Links() { return Service<FoundationLinks>(); }

}  // namespace brawlora
