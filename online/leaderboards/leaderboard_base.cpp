#include "online/leaderboards/leaderboard_base.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/services/http.h"
#include "engine/services/json.h"
#include "engine/ui/scroll_view.h"
#include "foundation/localization/localization_manager.h"
#include "menus/profile/nations.h"
#include "menus/profile/player_profile.h"
#include "online/leaderboards/net_controller.h"

namespace brawlora {
namespace {

/// The load routine lingers this long after its request has started, as a guard against taps in quick succession.
constexpr float kLoadLinger = 1;

/// A nation number as the server sent it: one that is no row of the table, or no whole number, is nation 0.
int NationOf(double number) {
  return number >= 0 && number < Nations::Count() ? Nations::Checked(static_cast<int>(number)) : 0;
}

}  // namespace

Component& LeaderboardBase::Runner() {
  if (runsOnItself_) return *this;
  return LocalizationManager::getBehaviour();
}

void LeaderboardBase::OnGetLeaderboard() {
  EnsureBuilt();
  if (!netController) netController = NetController::instance;
  pnLoading->SetActive(true);
  Runner().Run(IELoadLeaderboard());
}

Routine LeaderboardBase::IELoadLeaderboard() {
  if (isLoaded) {
    pnLoading->SetActive(false);
  } else {
    GetLeaderboard();
  }
  co_await Seconds(kLoadLinger);
}

void LeaderboardBase::GetLeaderboard() {
  // One request at a time: the answer to the one on its way serves every opening.
  if (request_.IsRunning()) return;
  if (!netController) netController = NetController::instance;
  objFailedConnect->SetActive(false);
  if (!netController) {
    // No client in this scene: nothing can be asked.
    OnErrorLoadData(HttpResponse{.error = "no leaderboard client"});
    return;
  }
  // The handlers may outlive the board, whose routines run elsewhere.
  const Ref<LeaderboardBase> self = *this;
  request_ = Runner().Run(Request(
      *netController,
      [self](const HttpResponse& reply) {
        if (self) self->OnReply(reply);
      },
      [self](const HttpResponse& reply) {
        if (self) self->OnErrorLoadData(reply);
      }));
  OnRequestStarted();
}

void LeaderboardBase::_OnClickReconnect() {
  pnLoading->SetActive(true);
  objFailedConnect->SetActive(false);
  Runner().Run(IELoadLeaderboard());
}

void LeaderboardBase::ShowFailure() {
  pnLoading->SetActive(false);
  if (!runsOnItself_) isLoaded = false;
  // A board that loads while hidden shows the panel only when it is seen; it asks again when it is opened.
  if (runsOnItself_ || Owner().IsActiveInScene()) objFailedConnect->SetActive(true);
}

void LeaderboardBase::OnReply(const HttpResponse& reply) {
  if (reply.body.empty() || reply.body.find("data") == std::string::npos) {
    ShowFailure();
    return;
  }
  const std::optional<Json> parsed = Json::Parse(reply.body);
  if (!parsed || !parsed->IsObject() || !parsed->Has("data")) {
    ShowFailure();
    return;
  }
  pnLoading->SetActive(false);
  // Rows are added, never taken away: a board shows the rows of its first good reply.
  int position = 0;
  for (const Json& row : (*parsed)["data"].Items()) {
    ++position;
    const double score = NetController::ReadNumber(row[scoreKey_]);
    if (!(score > 0)) continue;
    entries_.push_back({.position = position,
                        .name = Profile::Presentable(NetController::ReadText(row["Name"])),
                        .idNational = NationOf(NetController::ReadNumber(row["IdNational"])),
                        .score = score});
    if (position == 1) ShowLeader(row, score);
  }
  if (runsOnItself_) isLoaded = true;
  ShowRows();
}

void LeaderboardBase::OnErrorLoadData(const HttpResponse& reply) {
  if (!runsOnItself_) {
    Log::Info("Load Data Failed: {}", reply.IsNetworkError() ? reply.error : "HTTP " + std::to_string(reply.status));
  }
  ShowFailure();
}

void LeaderboardBase::ShowRows() {
  objNoRows->SetActive(entries_.empty());
  rectGrid->SetItems(static_cast<int>(entries_.size()), [this](int index) { return EntryRow(index); });
}

}  // namespace brawlora
