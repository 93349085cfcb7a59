// The lobby's side of an accepted invitation: straight to the hero pick of the invitation's league, with no list of
// leagues and no search.
#include "engine/scene/game_object.h"
#include "foundation/player/variable_system.h"
#include "modes/pvp/form_pvp.h"

namespace brawlora {
namespace {

/// Between the acceptance and the pick, while the lobby's loading indicator shows.
constexpr float kInviteDelay = 2;

}  // namespace

void FormPvP::SetInitLeagueAuto(int id) {
  EnsureBuilt();
  LoadProfile();
  ChooseLeague(id);
  objLoading->SetActive(true);
  CheckOpenLeauges();
  SetInforUserPvp();
  SetBotInviteAuto();
}

void FormPvP::SetBotInviteAuto() {
  objPopupLuagues->SetActive(false);
  popupCreateName->SetActive(false);
  FormBase::Open();
  Run(IEAutoShowInvitePvp());
}

Routine FormPvP::IEAutoShowInvitePvp() {
  co_await Seconds(kInviteDelay);
  VariableSystem::gameMode = GameMode::Pvp;
  // The opponent maker's `FindRandomBot` dresses the opponent here; it comes with the opponent maker.
  InitSelectChar();
}

}  // namespace brawlora
