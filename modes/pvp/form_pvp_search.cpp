// The lobby's search for an opponent: a waiting panel, an identity for the computer to wear, and a check that the
// internet can be reached before the match may go on. Nothing here waits on the network with the game held up.
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/draw/picture.h"
#include "engine/services/http.h"
#include "engine/services/store.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/core/random_tools.h"
#include "foundation/core/utils.h"
#include "foundation/fighters/portrait.h"
#include "foundation/localization/localize.h"
#include "foundation/player/key_data.h"
#include "foundation/player/variable_system.h"
#include "menus/profile/nations.h"
#include "menus/profile/player_profile.h"
#include "modes/pvp/form_pvp.h"
#include "modes/pvp/league_name.h"
#include "modes/pvp/opponent_maker.h"
#include "online/leaderboards/net_controller.h"

namespace brawlora {
namespace {

/// Whole seconds of the first wait, both ends included, and of the wait after a retry that reached the internet.
constexpr int kSearchLeast = 3, kSearchMost = 6;
constexpr int kAfterRetryLeast = 1, kAfterRetryMost = 2;
/// Seconds: the found opponent stands beside the player before the hero pick opens.
constexpr float kOpponentShown = 1;
/// Seconds before the no-internet panel shows, and before a retry asks again.
constexpr float kFailShown = 1.5f, kRetryWait = 1;
/// Of 100: how often the made-up opponent wears the VIP mark.
constexpr float kVipWeight = 20;

OpponentMaker::ProfileTables Tables() { return {Nations::Count(), Profile::AvatarCount()}; }

}  // namespace

void FormPvP::InitFindPvp() {
  EnsureBuilt();
  popupFindPlayer->SetActive(true);
  popupCheckInternet->SetActive(false);
  objLoading->SetActive(false);
  playerInFind_.Show(strName, IdAvt, IdNational, VariableSystem::IsVipPvp == 1);
  objLoadingCom->SetActive(true);
  objComFound->SetActive(false);
  const League& league = CurrentLeague();
  txtLeagueInFind->SetText(LeagueName(league.luagueType));
  imgLeagueInFind->SetPicture(Picture("icons/league_" + std::to_string(ToIndex(league.luagueType))));
  GetRandomUserFromServer();
  search_ = Run(IEFindOpponent(Utils::Random(kSearchLeast, kSearchMost)));
}

void FormPvP::GetRandomUserFromServer() {
  // What an earlier search found, or is still asking for, is not this one's.
  identityRequest_.Stop();
  nameOppnentFinded.clear();
  if (RandomByWeight::RandomTwoElement(50, 50) == 0) {
    Log::Info("random realname");
    if (NetController* client = NetController::instance.Get()) {
      identityRequest_ = Run(client->IEGetRandomUser([this](const HttpResponse& www) { OnCallbackRandomUser(www); }));
    }
    return;
  }
  Log::Info("fake realname");
  MakeUpIdentity();
}

void FormPvP::OnCallbackRandomUser(const HttpResponse& www) {
  const std::optional<PvpIdentity> found =
      OpponentMaker::ReadRandomUser(www.body, Prefs().GetString(KeyData::keyNamePlayer), Tables());
  if (!found) return;
  nameOppnentFinded = found->name;
  idNationalOppnentFined = found->nation;
  idAvtFinded = found->avatar;
}

void FormPvP::MakeUpIdentity() {
  const PvpIdentity made = OpponentMaker::MadeUpIdentity(Tables());
  nameOppnentFinded = made.name;
  idNationalOppnentFined = made.nation;
  idAvtFinded = made.avatar;
}

Routine FormPvP::IEFindOpponent(int time) {
  co_await Seconds(static_cast<float>(time));
  isConnected = false;
  co_await CheckConnection();
  if (!isConnected) {
    co_await FakeShowFailConnect();
    co_return;
  }
  FindRandomBot();
  co_await Seconds(kOpponentShown);
  popupFindPlayer->SetActive(false);
  InitSelectChar();
}

Routine FormPvP::CheckConnection() {
  awaitsConnection_ = true;
  // The check asks in the background and gives up within the request's own time limit.
  Utils::IsConnection(*this, [this](bool connected) {
    isConnected = connected;
    awaitsConnection_ = false;
    if (connected) popupCheckInternet->SetActive(false);
  });
  while (awaitsConnection_) co_await NextTick();
}

Routine FormPvP::FakeShowFailConnect() {
  objLoading->SetActive(true);
  co_await Seconds(kFailShown);
  popupCheckInternet->SetActive(true);
  objLoading->SetActive(false);
}

void FormPvP::_OnRetryConnect() {
  PlaySoundClick();
  objLoading->SetActive(true);
  popupCheckInternet->SetActive(false);
  search_ = Run(IERetryConnect());
}

Routine FormPvP::IERetryConnect() {
  co_await Seconds(kRetryWait);
  co_await CheckConnection();
  // The indicator goes whatever the answer, so that an offline player is never left under it.
  objLoading->SetActive(false);
  if (!isConnected) {
    popupCheckInternet->SetActive(true);
  } else if (popupFindPlayer->IsActiveSelf()) {
    search_ = Run(IEFindOpponent(Utils::Random(kAfterRetryLeast, kAfterRetryMost)));
  }
}

void FormPvP::_OnLeaveSearch() {
  PlaySoundClick();
  search_.Stop();
  identityRequest_.Stop();
  nameOppnentFinded.clear();
  awaitsConnection_ = false;
  objLoading->SetActive(false);
  popupCheckInternet->SetActive(false);
  popupFindPlayer->SetActive(false);
  objPopupLuagues->SetActive(true);
}

void FormPvP::FindRandomBot() {
  // From here on the opponent's identity is settled: a reply that comes later is not waited for.
  identityRequest_.Stop();
  objLoadingCom->SetActive(false);
  if (nameOppnentFinded.empty()) MakeUpIdentity();
  LeagueMatch& match = VariableSystem::leagueMatch;
  match.IdAvtBot = idAvtFinded;
  match.IsComVip = RandomByWeight::RandomTwoElement(kVipWeight, 100 - kVipWeight) == 0;
  match.IdNationalBot = idNationalOppnentFined;
  match.NameBot = nameOppnentFinded;
  comInFind_.Show(match.NameBot, match.IdAvtBot, match.IdNationalBot, match.IsComVip);
  objComFound->SetActive(true);
  nameOppnentFinded.clear();
}

}  // namespace brawlora
