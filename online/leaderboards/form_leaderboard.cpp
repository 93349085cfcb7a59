/*
 * Fills the player's own row of the PvP board and supplies the request for the list. Opening
 * writes the row from the local stores, starts the shared loading, then shows the rank, so the row
 * does not wait for the server.
 */
#include "online/leaderboards/form_leaderboard.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/fighters/portrait.h"
#include "foundation/player/variable_system.h"
#include "foundation/ui/kit.h"
#include "menus/profile/nations.h"
#include "menus/profile/player_profile.h"
#include "online/leaderboards/net_controller.h"

namespace brawlora {
namespace {

/// The lobby knows ranks up to this; beyond, or before it has heard, the player is only "beyond".
constexpr const char* kBeyondRanked = ">1000";

}  // namespace

void FormLeaderboard::Open() {
  FormBase::Open();
  SetInforUser();
  OnGetLeaderboard();
  // Set after the loading call because `OnRequestStarted` writes "-" into the same label. A rank
  // of 12 shows "12"; 0 or less shows ">1000".
  txtRank->SetText(yourRank > 0 ? std::to_string(yourRank) : kBeyondRanked);
}

void FormLeaderboard::SetInforUser() {
  // The labels must exist, since this can be called before the board is opened.
  EnsureBuilt();
  strName = Profile::Name();
  IdNational = Profile::Nation();
  IdAvt = Profile::Avatar();
  if (strName.empty()) {
    kit::Words(Caption{"leaderboards.you"}).ShowOn(*txtName);
  } else {
    txtName->SetText(strName);
  }
  kit::Words(Nations::Name(IdNational)).ShowOn(*txtNameNational);
  imgNational->SetPicture(Nations::Flag(IdNational));
  // The format alone would round: 1234.7 must show as 1234, not 1235.
  txtScore->SetText(fmt::format("{:.0f}", std::floor(static_cast<double>(VariableSystem::PointPvp))));
  imgAvt->SetLook(Profile::AvatarLook(IdAvt));
}

Routine FormLeaderboard::Request(NetController& client, Reply onSuccess, Reply onError) {
  return client.IEGetLeaderboard(std::move(onSuccess), std::move(onError));
}

void FormLeaderboard::OnRequestStarted() { txtRank->SetText("-"); }

}  // namespace brawlora
