/*
 * Opens the raid-score board and names its request; the shared base does the loading, parsing and
 * showing of rows.
 */
#include "online/leaderboards/form_leaderboard_ape.h"

#include "online/leaderboards/net_controller.h"

namespace brawlora {

void FormLeaderboardApe::Open() {
  FormBase::Open();
  OnGetLeaderboard();
}

Routine FormLeaderboardApe::Request(NetController& client, Reply onSuccess, Reply onError) {
  return client.IEGetLeaderboardApeMode(std::move(onSuccess), std::move(onError));
}

}  // namespace brawlora
