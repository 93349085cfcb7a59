// The lobby: the profile, the player's card, the leagues' locks and tiles, the season's close and the server rank.
#include "modes/pvp/form_pvp.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/services/device.h"
#include "engine/services/json.h"
#include "engine/services/store.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/core/utils.h"
#include "foundation/fighters/portrait.h"
#include "foundation/player/data_cache.h"
#include "foundation/player/key_data.h"
#include "foundation/player/variable_system.h"
#include "foundation/ui/kit.h"
#include "menus/menu_manager.h"
#include "menus/popups/popup_gift_end_rank.h"
#include "menus/profile/nations.h"
#include "menus/profile/player_profile.h"
#include "menus/profile/popup_change_infor_user.h"
#include "menus/profile/profile_pickers.h"
#include "menus/pvp_shop/form_shop_pvp.h"
#include "modes/pvp/form_pack_vip_pvp.h"
#include "modes/pvp/item_league_pvp.h"
#include "modes/pvp/leagues.h"
#include "modes/select/form_select_mode.h"
#include "online/leaderboards/form_leaderboard.h"
#include "online/leaderboards/net_controller.h"
#include "online/logger/log_manager.h"

namespace brawlora {
namespace {

/// Set once the season's close has been settled, paid or not.
const std::string kSeasonSettled = std::string(KeyData::keyEndSeasonPvp) + "2";
// Stands until the server names a rank, and stays when a reply holds no row for this device.
constexpr char kRankUnknown[] = "-";
// Shown when the request fails or there is no NetController to send it; yourRank keeps its earlier
// value.
constexpr char kRankFailed[] = ">1000";
constexpr int kPercent = 100;

MenuManager& Menu() { return *MenuManager::Instance(); }

}  // namespace

// Fills one player's picture, name, flag and badge together. The four refs are used without a
// check, so the form must be built first.
void FormPvP::Contender::Show(const std::string& playerName, int idAvt, int idNational, bool isVip) const {
  avatar->SetLook(Profile::AvatarLook(idAvt));
  // Another player's name is shown as it stands: a tag in it is never obeyed.
  Profile::ShowPlayerName(*name, playerName);
  flag->SetPicture(Nations::Flag(idNational));
  flag->Owner().SetActive(true);
  vip->SetActive(isVip);
}

// The hero count and the strongest power are refreshed first because the league conditions and the
// card read them. Without a stored name the opening stops at the name form, and _OnClickCreateName
// fills the leagues later.
void FormPvP::Open() {
  VariableSystem::GetCountHeroesUnlocked();
  VariableSystem::GetStrongestHeroBP();
  EnsureBuilt();
  // A pick left open when the lobby was put away has lost its countdown, which alone ends it, and it covers the way
  // out: the lobby opens without it.
  objPopupSelectHero->SetActive(false);
  FormBase::Open();
  if (CheckCreateName()) {
    LoadProfile();
    InitLeagues();
    return;
  }
  SuggestName();
}

void FormPvP::Close() {
  // Stopped before leaving, since the request's callbacks hold this form and write to its labels.
  rankRequest_.Stop();
  Menu().formSelectMode->Open();
  FormBase::Close();
}

bool FormPvP::CheckCreateName() {
  if (!Profile::Name().empty()) return true;
  popupCreateName->SetActive(true);
  objPopupLuagues->SetActive(false);
  return false;
}

void FormPvP::LoadProfile() {
  strName = Profile::Name();
  IdNational = Profile::Nation();
  IdAvt = Profile::Avatar();
}

void FormPvP::_OnClickCreateName() {
  PlaySoundClick();
  if (!StoreTypedProfile()) return;
  strName = Profile::Name();
  popupCreateName->SetActive(false);
  InitLeagues();
  if (NetController::instance) NetController::instance->SendDataToServer();
}

// Without a name there is no lobby: leaving the form leaves PvP.
void FormPvP::_OnClickCloseName() {
  PlaySoundClick();
  Close();
}

// The order matters: SetInforUserPvp puts the rank back to "-", while OnGetYourRank may write
// ">1000" at once when there is no NetController. The other way round, that result would be wiped.
void FormPvP::InitLeagues() {
  CheckOpenLeauges();
  SetInforUserPvp();
  SetCoinPvp();
  objPopupLuagues->SetActive(true);
  OnGetYourRank();
  SetStatusVipPack();
}

// Matches by part of the rank's name: asking for "S" would also accept a rank named "SS". The test
// for an empty rank2 is needed because find returns 0 for an empty string, which would let any
// unlocked hero pass.
bool FormPvP::CheckHaveHeroesRank(const std::string& rank, const std::string& rank2) {
  return std::ranges::any_of(DataCache::arrCharData, [&](const CharacterData& hero) {
    if (!hero.isUnlock) return false;
    const std::string_view name = NameOf(hero.rank);
    return name.find(rank) != std::string_view::npos || (!rank2.empty() && name.find(rank2) != std::string_view::npos);
  });
}

bool FormPvP::IsConditionMet(const ConditionLeague& condition, int leagueId) {
  const int value = Utils::GetInt(condition.value);
  switch (condition.conditionType) {
    case ConditionType::NeedHaveHero:
      return VariableSystem::CountHeroUnlocked >= value;
    case ConditionType::HaveHeroByRank:
      return CheckHaveHeroesRank(condition.value, "");
    case ConditionType::PassLevel:
      // Strictly greater, unlike the other number limits here: for a value of 10, LevelMax must be
      // 11 or more.
      return VariableSystem::LevelMax > value;
    case ConditionType::PassPointNextLeague:
      // Looks at the wins in the league just below. The first league has none below it and can't
      // meet this condition; the test on leagueId also keeps the index from becoming -1.
      return leagueId >= 1 && Leagues::StoredWins(leagueId - 1) >= value;
    case ConditionType::StrongestHeroBP:
      return VariableSystem::StrongestHeroBP >= value;
    case ConditionType::HaveHeroByRankOrRank:
      return CheckHaveHeroesRank(condition.value, condition.value2);
  }
  return false;
}

void FormPvP::CheckOpenLeauges() {
  const std::vector<League>& leagues = Leagues::All();
  for (int id = 0; id < std::ssize(leagues); ++id) {
    const std::vector<ConditionLeague>& conditions = leagues[std::size_t(id)].condition;
    int met = 0;
    for (const ConditionLeague& condition : conditions) {
      if (IsConditionMet(condition, id)) ++met;
      // Runs after each condition, so the last pass decides. With three conditions all met, the
      // count goes 1, 2, 3 and the tile is locked, locked, then unlocked; with one failure it ends
      // at 2 of 3, locked.
      OnChangeStateLeague(id, met >= std::ssize(conditions));
    }
  }
}

void FormPvP::OnChangeStateLeague(int id, bool isActive) {
  if (id < 0 || id >= std::ssize(arrItemLeague)) return;
  isActive ? arrItemLeague[std::size_t(id)]->Unlocked() : arrItemLeague[std::size_t(id)]->Locked();
}

// Fills each league's tile and sums the leagues for the card. On the way it settles the season's
// close, so a call can change the player's coins and points and not just the labels.
void FormPvP::SetInforUserPvp() {
  const std::vector<League>& leagues = Leagues::All();
  float wins = 0, matches = 0;
  int coins = 0, pvpCoins = 0;
  for (int i = 0; i < std::ssize(leagues); ++i) {
    const League& league = leagues[std::size_t(i)];
    LeagueData data{
        .luagueType = league.luagueType, .matchPlayed = Leagues::StoredMatches(i), .matchWin = Leagues::StoredWins(i)};
    data.winRate = data.GetWinRate();
    data.playerOnline = LeagueData::RandomPlayerOnline(league.minMaxFakeUserOnline[0], league.minMaxFakeUserOnline[1]);
    ItemLeaguePvp& tile = *arrItemLeague[std::size_t(i)];
    // The last league has no next one to reach.
    if (i == std::ssize(leagues) - 1) {
      tile.SetWinRate(data.matchWin);
    } else {
      tile.SetWinRate(data.matchWin, league.pointNeedToNextLuague);
    }
    tile.SetPlayerOnline(data.playerOnline);
    wins += float(data.matchWin);
    matches += float(data.matchPlayed);
    coins += data.matchWin * league.baseCoinGift;
    // Cut to whole coins for each league before summing: at 0.5 a win, three wins in each of two
    // leagues give 1 + 1 = 2, not 3.
    pvpCoins += TruncateToInt(league.baseCoinPvpGift * float(data.matchWin));
  }
  txtPvpRank->SetText(kRankUnknown);
  // Keeps the division from a zero divisor. winRate is a fraction inside this block and becomes
  // whole percent further down: 7 wins in 9 matches give 0.777, then 77.
  if (matches > 0) {
    winRate = wins / matches;
    OnSetRewardEndPvp(coins, pvpCoins);
  } else {
    // A player who has never played PvP is never paid a close.
    winRate = 0;
    Prefs().SetInt(kSeasonSettled, 1);
  }
  winRate = float(std::clamp(TruncateToInt(winRate * kPercent), 0, kPercent));
  txtWinRateInleague->SetText(fmt::format("{} %", int(winRate)));
  txtMatchWin->SetText(std::to_string(int(wins)));
  // Read after the payment above, which sets PointPvp to 0, so the card shows the points that
  // remain.
  txtPvpPoint->SetText(std::to_string(TruncateToInt(VariableSystem::PointPvp)));
  txtNameHeroStrongest->SetText(VariableSystem::NameHeroStrongest.Get());
  txtBPHeroStrongest->SetText(std::to_string(VariableSystem::StrongestHeroBP.Get()));
  txtYourUnlocked->SetText(fmt::format("{}/{}", VariableSystem::CountHeroUnlocked, DataCache::arrCharData.size()));
  card_.Show(strName, IdAvt, Profile::Nation(), VariableSystem::IsVipPvp == 1);
}

void FormPvP::OnSetRewardEndPvp(int coin, int coinPvp) {
  if (Prefs().GetInt(kSeasonSettled) != 0) return;
  // Marked before anything is paid, so that a later call returns at the check above instead of
  // paying again.
  Prefs().SetInt(kSeasonSettled, 1);
  // Raised to the minimum before it is paid, logged and shown, so that all three agree: 1500 coins
  // become 2000, and 5000 stay 5000.
  coin = std::max(coin, kSeasonCoinsAtLeast);
  VariableSystem::AddCoins(coin);
  coinPvp = std::max(coinPvp, kSeasonPvpCoinsAtLeast);
  VariableSystem::CoinPvp = VariableSystem::CoinPvp + coinPvp;
  LogManager::LogResource("source", "coinEndRankSeason1", "", "coin", coin, VariableSystem::LevelMax);
  LogManager::LogResource("source", "coinpvpendrankseason1", "", "coinpvp", coinPvp, VariableSystem::LevelMax);
  Menu().popupGiftEndRank->_Init(coin, coinPvp);
  SetCoinPvp();
  VariableSystem::PointPvp = 0;
}

void FormPvP::SetCoinPvp() {
  if (!IsBuilt()) return;
  txtCoinPvp->SetText(std::to_string(VariableSystem::CoinPvp.Get()));
}

void FormPvP::SetStatusVipPack() {
  if (!IsBuilt()) return;
  const bool isVip = VariableSystem::IsVipPvp == 1;
  objPackVip->SetActive(!isVip);
  card_.vip->SetActive(isVip);
  imgFrameNameInit->SetAccent(isVip ? theme::kGold : theme::kEdge);
}

void FormPvP::SetName(std::string name) {
  strName = std::move(name);
  if (IsBuilt()) card_.name->SetText(Profile::Presentable(strName));
}

// Chosen from the profile popup, a nation or an avatar is the player's at once. Before a profile exists the choice
// waits for the name form's confirmation.
void FormPvP::_OnClickSelectNational(const ItemFlagNational& item) {
  // Called first because the lines below save and show IdNational as this call leaves it.
  ProfileChooser::_OnClickSelectNational(item);
  if (Profile::Name().empty()) return;
  Prefs().SetInt(KeyData::keyIDNational, IdNational);
  if (IsBuilt()) card_.flag->SetPicture(Nations::Flag(IdNational));
  RefreshProfilePopup();
}

void FormPvP::_OnClickSelectAvt(const ItemAvtSelect& item) {
  ProfileChooser::_OnClickSelectAvt(item);
  if (Profile::Name().empty()) return;
  Prefs().SetInt(KeyData::keyIdAvtSelected, IdAvt);
  if (IsBuilt()) card_.avatar->SetLook(Profile::AvatarLook(IdAvt));
  RefreshProfilePopup();
}

void FormPvP::RefreshProfilePopup() {
  if (PopupChangeInforUser& popup = *Menu().formPopupChangeInforUser; popup.isOpened) popup._Init();
}

void FormPvP::OnGetYourRank() {
  objLoadingRank->SetActive(true);
  txtPvpRank->SetText(kRankUnknown);
  // Ends an earlier request, so that its late reply can't overwrite the result of the new one.
  rankRequest_.Stop();
  if (!NetController::instance) {
    OnErrorCallbackYourRank({});
    return;
  }
  rankRequest_ =
      Run(NetController::instance->IEGetYourRank([this](const HttpResponse& www) { OnCallbackYourRank(www); },
                                                 [this](const HttpResponse& www) { OnErrorCallbackYourRank(www); }));
}

void FormPvP::OnCallbackYourRank(const HttpResponse& www) {
  // Turned off ahead of the checks, so that an unusable reply doesn't leave the spinner running.
  objLoadingRank->SetActive(false);
  if (www.body.empty() || www.body.find("data") == std::string::npos) return;
  const std::optional<Json> reply = Json::Parse(www.body);
  if (!reply || !reply->IsObject() || !(*reply)["data"].IsArray()) return;
  for (const Json& row : (*reply)["data"].Items()) {
    // The reply may hold rows of other players: the row whose Id equals this device's identifier
    // counts, and the first match ends the loop.
    if (NetController::ReadText(row["Id"]) != Device().identifier) continue;
    yourRank = Utils::GetInt(NetController::ReadText(row["row_number"]));
    txtPvpRank->SetText(std::to_string(yourRank));
    // The board shows the player's own standing as the lobby last heard it.
    Menu().formLeaderboard->yourRank = yourRank;
    return;
  }
}

void FormPvP::OnErrorCallbackYourRank(const HttpResponse& /*www*/) {
  objLoadingRank->SetActive(false);
  txtPvpRank->SetText(kRankFailed);
}

void FormPvP::_OnGetLeaderboard() {
  PlaySoundClick();
  Menu().formLeaderboard->Open();
}

void FormPvP::_OnClickProfile() {
  PlaySoundClick();
  Menu().formPopupChangeInforUser->Open();
}

void FormPvP::_OnClickShop() {
  PlaySoundClick();
  Menu().formShopPvp->Open();
}

void FormPvP::_OnClickVip() {
  PlaySoundClick();
  Menu().formPackVip->Open();
}

void FormPvP::ChooseLeague(int id) {
  // Brings an id from outside into the table: with seven leagues, 9 becomes 6 and -1 becomes 0.
  // The table must not be empty, as std::clamp needs an upper bound no smaller than the lower one.
  IdLeagueCurrent = std::clamp(id, 0, int(Leagues::All().size()) - 1);
  const League& league = CurrentLeague();
  VariableSystem::leagueMatch.luagueType = league.luagueType;
  VariableSystem::leagueMatch.giftMatch = league.giftMatch;
}

// The tile's lock covers it, so a locked league is never chosen here.
void FormPvP::_OnClickSelectLeagues(int id) {
  PlaySoundClick();
  ChooseLeague(id);
  objPopupLuagues->SetActive(false);
  InitFindPvp();
}

// Relies on ChooseLeague to keep IdLeagueCurrent inside the table; the index isn't checked here.
// The result refers to the table's own entry, not to a copy.
const League& FormPvP::CurrentLeague() const { return Leagues::All()[std::size_t(IdLeagueCurrent)]; }

}  // namespace brawlora
