/*
 * Turns the finished match in `VariableSystem::leagueMatch` into a filled screen, and applies its
 * outcome. `_Init` writes both cards, lets `ApplyRewards` pay and store the record the first time
 * only, and then calls `Open`. `Open` starts the timed parts: a rating that the opponent may send
 * and, after a win, the bonus cards. Ratings in both directions end in `ActiveMoveRate`, which
 * flies an icon to the card of the receiver.
 */
#include "modes/pvp/form_result_pvp.h"

#include <algorithm>

#include "battle/match/game_manager.h"
#include "engine/core/random.h"
#include "engine/time/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/audio/sound_control_in_game.h"
#include "foundation/core/utils.h"
#include "foundation/fighters/portrait.h"
#include "foundation/fighters/roster.h"
#include "foundation/platform/cc_interface.h"
#include "foundation/player/variable_system.h"
#include "foundation/ui/kit.h"
#include "menus/profile/nations.h"
#include "menus/profile/player_profile.h"
#include "menus/subscription/data_subcription.h"
#include "menus/system/form_loading.h"
#include "modes/pvp/form_gift_card.h"
#include "modes/pvp/league_name.h"
#include "modes/pvp/leagues.h"
#include "online/leaderboards/net_controller.h"

namespace brawlora {
namespace {

constexpr float kSceneDelay = 1;
/// Seconds after opening before the bonus cards, and the opponent's rating, whose wait is drawn between the two.
constexpr float kGiftCardDelay = 1.5f;
// Whole seconds. Even the least is past the 1.5 of the bonus cards, so the opponent's rating comes
// after they are due.
constexpr int kRateLeast = 3, kRateMost = 5;
/// How the rating flies across: seconds, and how far it rises on the way.
constexpr float kRateFlight = 0.7f, kRateRise = 60;
constexpr Color kGrantedColor = Color::Bytes(87, 231, 48);
/// Like, dislike, report.
constexpr const char* kRateIcons[] = {"like", "dislike", "report"};
// The values double as indices into `kRateIcons` and `isRated`, and the layout's buttons pass them
// as plain 0, 1 and 2, so the order must stay the same in all of them.
enum RateType { kLike, kDislike, kReport };

std::string Plus(int amount) { return "+" + Utils::formatStringWithDot(amount); }

std::string Percent(int rate) { return std::to_string(rate) + "%"; }

}  // namespace

// Expects `leagueMatch` to hold the opponent, the battle powers, the gift and the league's
// counters from before this match.
void FormResultPvp::_Init(bool _isWinMatch) {
  EnsureBuilt();
  isWinMatch = _isWinMatch;
  const LeagueMatch& match = VariableSystem::leagueMatch;
  const std::string league = LeagueName(match.luagueType);

  arrTitleStt[0]->SetActive(!isWinMatch);
  arrTitleStt[1]->SetActive(isWinMatch);
  // `won` serves as the index of the mark. After a win the player's mark 1 and the opponent's mark
  // 0 are shown; after a loss it is the other way round.
  for (const bool won : {false, true}) {
    player_.objSttResult[won]->SetActive(won == isWinMatch);
    bot_.objSttResult[won]->SetActive(won != isWinMatch);
  }
  player_.imgFrame->SetAccent(isWinMatch ? theme::kGold : theme::kEdge);
  bot_.imgFrame->SetAccent(isWinMatch ? theme::kEdge : theme::kGold);

  player_.imgAvt->SetLook(Profile::AvatarLook(Profile::Avatar()));
  player_.objVip->SetActive(VariableSystem::IsVipPvp == 1);
  Profile::ShowPlayerName(*player_.txtName, Profile::Name());
  player_.imgFlag->SetPicture(Nations::Flag(Profile::Nation()));
  player_.txtPB->SetText(Utils::formatStringWithDot(match.BPPlayer));
  player_.txtLeague->SetText(league);

  bot_.imgAvt->SetLook(Profile::AvatarLook(match.IdAvtBot));
  bot_.objVip->SetActive(match.IsComVip);
  Profile::ShowPlayerName(*bot_.txtName, match.NameBot);
  bot_.imgFlag->SetPicture(Nations::Flag(match.IdNationalBot));
  bot_.txtPB->SetText(Utils::formatStringWithDot(match.BpBot));
  bot_.txtLeague->SetText(league);
  // Display only: the opponent is shown the match's gift when it wins and an empty one when it
  // loses, and nothing is paid out for it.
  const GiftMatch botGets = isWinMatch ? GiftMatch{} : match.giftMatch;
  bot_.txtRewardCoin->SetText(Plus(botGets.giftCoins));
  bot_.txtPvpCoin->SetText(Plus(botGets.giftPvpCoins));
  bot_.txtPvpPoint->SetText(Plus(botGets.PvpPoint));
  bot_.txtWinRate->SetText(Percent(match.WinRate));

  // `std::exchange` sets the flag and returns its old value, so only the first call gets in. A
  // later call also leaves the player's reward labels alone, and with them whatever the bonus
  // cards have written there.
  if (!std::exchange(isGifted, true)) ApplyRewards();
  // The league's record after this match, which a second call leaves as it is.
  const int played = match.matchPlayedInLeague + 1;
  // With 9 played and 4 won before, a win gives 5 of 10, shown as 50%. The added match keeps the
  // divisor from being zero, and 100.0 makes the division a floating one: 2 of 3 gives 66.67, cut
  // to 66%.
  const int won = match.matchWinInLeague + (isWinMatch ? 1 : 0);
  player_.txtWinRate->SetText(Percent(TruncateToInt(100.0 * won / played)));

  // Either the removal of ads or a held subscription is enough to skip the ad.
  if (!VariableSystem::IsRemoveAds && !DataSubcription::IsHeld())
    CC_Interface::current->ShowInterAds("endgame_pvp", VariableSystem::LevelMax);
  // Comes after `ApplyRewards`, so the match is already accounted for when the data is sent.
  if (NetController* client = NetController::instance.Get()) client->SendDataToServer();
  Open();
}

// Must run once per match. Clearing `paid` first means that a loss shows the empty pay and not an
// earlier one.
void FormResultPvp::ApplyRewards() {
  const LeagueMatch& match = VariableSystem::leagueMatch;
  paid = {};
  if (isWinMatch) paid = PvpRewards::PayWin(match.giftMatch);
  // Writes totals worked out from the counters in `leagueMatch`, which are not moved on here;
  // `_Init` adds the same 1 again to get the win rate, so the two sums must stay alike.
  Leagues::StoreRecord(ToIndex(match.luagueType), match.matchPlayedInLeague + 1,
                       match.matchWinInLeague + (isWinMatch ? 1 : 0));
  // Only a label: the amounts shown are those that `PayWin` returned.
  objLabelX2->SetActive(isWinMatch && VariableSystem::IsVipPvp == 1);
  OnSetTextCoin(paid.coins, false);
  OnSetTextPvpCoin(paid.pvpCoins, false);
  player_.txtPvpPoint->SetText(Plus(paid.points));
}

// Puts the rating panel and both flying icons back to their starting state before `SetTypeRate`
// can set a new rating going.
void FormResultPvp::Open() {
  FormBase::Open();
  objSelectTypeRate->SetActive(true);
  objRateForBotMove->SetActive(false);
  objRateForPlayerMove->SetActive(false);
  SetTypeRate();
  if (SoundControlInGame* sound = SoundControlInGame::Instance()) {
    sound->PlaySoundUI(isWinMatch ? UiSound::kWinScreen : UiSound::kLoseScreen);
  }
  if (isWinMatch) Run(IEShowGiftCard());
}

// The day's cap is checked after the wait, just before opening; at or over the cap the cards do
// not come up.
Routine FormResultPvp::IEShowGiftCard() {
  co_await Seconds(kGiftCardDelay);
  if (VariableSystem::CoinPvpGiftInDay < PvpRewards::PvpCoinCapToday()) GameManager::Instance()->formGiftCard->Open();
}

// Passing false leaves the colour as it is and does not bring back the earlier one.
void FormResultPvp::OnSetTextPvpCoin(int _coin, bool _isChangeColor) {
  player_.txtPvpCoin->SetText(Plus(_coin));
  if (_isChangeColor) player_.txtPvpCoin->SetTextColor(kGrantedColor);
}

void FormResultPvp::OnSetTextCoin(int _coin, bool _isChangeColor) {
  player_.txtRewardCoin->SetText(Plus(_coin));
  if (_isChangeColor) player_.txtRewardCoin->SetTextColor(kGrantedColor);
}

int FormResultPvp::SetValueRatioBP(RankID _rank) {
  return _rank == RankID::SSL1 || _rank == RankID::BE ? 0 : VariableSystem::SetValueRank(_rank);
}

// The flag is raised before the scene change begins, so it is already set when the menu loads.
void FormResultPvp::_OnClickClose() {
  PlaySoundClick();
  VariableSystem::isOpenPvpModeFormGame = true;
  GameManager::Instance()->formLoading->_Init("Menu", kSceneDelay);
}

// The range is tested first, so a type outside 0 to 2 never indexes `isRated`. The exchange then
// both tests and marks the type, and a repeated one is dropped without a sound.
void FormResultPvp::_OnClickSelectRate(int _type) {
  if (_type < kLike || _type > kReport || std::exchange(isRated[_type], true)) return;
  PlaySoundClick();
  objSelectTypeRate->SetActive(false);
  ActiveMoveRate(true, _type);
}

// The old totals are written first, then the new rating is counted at once but shown only when its
// icon flies: 12 likes stay on screen as 12 while the count is already 13. The default case sends
// no rating, and the count of reports is not raised here.
void FormResultPvp::SetTypeRate() {
  WriteRates();
  switch (Random().Range(0, 3)) {
    case kLike:
      VariableSystem::TypeRateLike += 1;
      Run(IEDelayShowEffRate(static_cast<float>(Random().Range(kRateLeast, kRateMost)), kLike));
      break;
    case kDislike:
      VariableSystem::TypeRateDislike += 1;
      Run(IEDelayShowEffRate(static_cast<float>(Random().Range(kRateLeast, kRateMost)), kDislike));
      break;
    default:
      break;
  }
}

void FormResultPvp::WriteRates() {
  txtLike->SetText(std::to_string(VariableSystem::TypeRateLike.Get()));
  txtDislike->SetText(std::to_string(VariableSystem::TypeRateDislike.Get()));
  txtReport->SetText(std::to_string(VariableSystem::TypeRateReport.Get()));
}

Routine FormResultPvp::IEDelayShowEffRate(float time, int type) {
  co_await Seconds(time);
  ActiveMoveRate(false, type);
  WriteRates();
}

// The icon for the other direction is hidden first, so only one is visible at a time: a rating
// that arrives from the opponent removes the one the player sent.
void FormResultPvp::ActiveMoveRate(bool _isForOpponent, int _idRate) {
  GameObject& flying = _isForOpponent ? *objRateForBotMove : *objRateForPlayerMove;
  (_isForOpponent ? objRateForPlayerMove : objRateForBotMove)->SetActive(false);
  (_isForOpponent ? imgRateForBot : imgRateForPlayer)->SetPicture(kit::Art(kRateIcons[_idRate]).picture);
  // It rises onto the card of the one who receives it.
  Tween::KillAll(flying);
  // Size and place are reset after the old tweens are stopped, or those would keep writing to
  // them. The icon then grows from 0.4 to full size while it climbs 60 to its resting place.
  flying.SetActive(true);
  flying.scale = Vec2(0.4f);
  flying.position = Vec2(0, -kRateRise);
  Tween::Scale(flying, 1, kRateFlight).Ease(Ease::OutBack);
  Tween::Move(flying, Vec2(0), kRateFlight).Ease(Ease::OutCubic);
}

}  // namespace brawlora
