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
  // The lobby's card is filled below without the lobby's opening, which would count the heroes.
  VariableSystem::GetCountHeroesUnlocked();
  VariableSystem::GetStrongestHeroBP();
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
  // No search was made: the opponent wears what an earlier search left waiting, or else a made-up identity.
  FindRandomBot();
  InitSelectChar();
}

}  // namespace brawlora
