// Invented players for the boards, so that they can be looked at on a server that no game has talked to yet.
#pragma once

#include "tools/local_server/server_store.h"

namespace brawlora::local_server {

/// Keeps `count` made-up public profiles, the same ones for the same count. Their ids begin with "sample-", so that
/// a second call replaces rather than adds. Some have no raid or stage score, as real players do.
void AddSamplePlayers(ServerStore& store, int count);

}  // namespace brawlora::local_server
