/*
 * Runs the victory screen, from paying the win to choosing where to go next. `Open` does the main
 * work in a fixed order: it logs the level, works out and pays the base coins, writes the figures,
 * unlocks the next level and then adds the bonuses already owned. Every doubling bonus pays
 * `coinAdd` once more through `PayMore`, which keeps the running total in `coinsPaid_`. A short
 * routine later counts the win and decides which offers to show. The exit buttons set the global
 * state that the next scene reads and start the loading form.
 */
#include "modes/results/form_win.h"

#include <algorithm>
#include <cmath>

#include "battle/fighters/enemy/enemy_controller.h"
#include "battle/match/game_manager.h"
#include "engine/services/store.h"
#include "engine/ui/label.h"
#include "foundation/audio/sound_control_in_game.h"
#include "foundation/core/utils.h"
#include "foundation/localization/localize.h"
#include "foundation/platform/cc_interface.h"
#include "foundation/player/data_cache.h"
#include "foundation/player/key_data.h"
#include "foundation/player/variable_system.h"
#include "foundation/ui/theme.h"
#include "menus/popups/popup_get_coin.h"
#include "menus/subscription/data_subcription.h"
#include "menus/subscription/ui_subcription.h"
#include "menus/system/form_loading.h"
#include "modes/results/result_parts.h"
#include "modes/story/mission_text.h"
#include "online/logger/log_manager.h"
#include "online/promotion/form_push.h"
#include "online/promotion/form_rate.h"

namespace brawlora {
namespace {

// One key for each entry of `lstStr`, in the same order: `LocalStrText` walks both by one index,
// so the two must keep the same length.
constexpr std::array kPraise{Key::Notbad,      Key::Good,    Key::ThatsGreat, Key::SoCool, Key::Amazing,
                             Key::Unblievable, Key::Perfect, Key::Doyouknow,  Key::Godlike};
/// Levels from which the praise goes up a word.
constexpr int kPraiseStep = 20;
constexpr float kSceneDelay = 1;
// Leaves the result on screen for a moment before the rating popup, the gift and the other offers
// can appear.
constexpr float kFollowUpsDelay = 0.7f;
/// The random gift pays this share of the win's coins, within these bounds.
constexpr float kGiftLow = 0.7f, kGiftHigh = 1.2f;
constexpr int kGiftMin = 1, kGiftMax = 20000;
/// From this many wins the rate popup comes every fourth win.
constexpr int kFirstRate = 4, kRateEvery = 4;
/// The subscription may be offered on every so many wins.
constexpr int kOfferSubEvery = 10;
/// The random gift is offered after each of the first wins, then every second or third.
constexpr int kAlwaysGift = 3;

/// "You are ahead of p% of all fighters", p rising with the level.
float ShareBeaten(int level) {
  // The first two levels have fixed values. The formula takes over at level 3 with 2 * 0.6 + 1.76
  // = 2.96, and from level 165 the cap holds it at 99.99, so it never claims 100%.
  if (level <= 1) return 1;
  if (level == 2) return 1.76f;
  return std::clamp(static_cast<float>(level - 1) * 0.6f + 1.76f, 1.0f, 99.99f);
}

/// The story's coins for a win: all of them the first time, half the second, a tenth from then on.
int StoryCoins(int reward, int timesWon) {
  // `timesWon` includes the present win. A reward of 155 pays 155, then 77, then 15 each time, as
  // fractions are cut off.
  if (timesWon == 2) return static_cast<int>(0.5 * reward);
  if (timesWon >= 3) return static_cast<int>(0.1 * reward);
  return reward;
}

}  // namespace

void FormWin::Open() {
  if (!VariableSystem::IsRemoveAds && !DataSubcription::IsHeld()) {
    CC_Interface::current->ShowInterAds("win_endgame", VariableSystem::LevelMax);
  }
  // Has to run before `CheckShowText` picks a word, or the English defaults would be shown.
  LocalStrText();
  const bool story = VariableSystem::gameMode == GameMode::Story;
  // The refs used from here on are bound in `Build`, so the layout must exist even though the base
  // form is opened only later.
  EnsureBuilt();
  objTxtLevel->SetActive(story);
  objTxtVersus->SetActive(!story);
  if (story) txtLevel->SetText(Localize(Key::Level) + " " + std::to_string(VariableSystem::levelCurrent));
  FormBase::Open();
  if (story && !std::exchange(isLogLevel, true)) LogLevel();

  OnShowStarMission();
  // Stays 0 outside story and versus: such a win pays nothing, and its title line is left empty.
  int coins = 0;
  if (story) {
    txtTitlePass->SetText(CheckShowText(VariableSystem::levelCurrent) + " " +
                          Substitute(Localize(Key::TitleWinWorld), "1%",
                                     "<i><size=30><color='red'>" +
                                         FloatText(ShareBeaten(VariableSystem::levelCurrent)) +
                                         "%</color></size></i>"));
    const std::string countKey = KeyData::Indexed(KeyData::kCountMatchInLevel, VariableSystem::levelCurrent);
    // Counted for each level under its own key. This must use `levelCurrent` before
    // `CheckUnlockNewLevel` moves it on.
    const int timesWon = Prefs().GetInt(countKey) + 1;
    Prefs().SetInt(countKey, timesWon);
    coins = StoryCoins(VariableSystem::levelStoryCurrent.coinAdd, timesWon);
  } else if (VariableSystem::gameMode == GameMode::Versus) {
    txtTitlePass->SetText(Localize(Key::TitleWinVersus));
    coins = VariableSystem::coinRewardVerus;
  }
  // `coinAdd` remains the base that every bonus repeats, while `coinsPaid_` grows. Both must be
  // set before the bonus calls further down.
  coinAdd = coins;
  coinsPaid_ = coins;
  VariableSystem::AddCoins(coins);
  if (!std::exchange(isLogResoucre, true)) {
    VariableSystem::LogResource("source", "wingame_" + std::string(NameOf(VariableSystem::gameMode)), coins);
  }

  const int score = DamagePerSecond(*GameManager::Instance());
  // Only a higher figure is a record; equalling the old one changes nothing.
  if (Prefs().GetInt(kHighestDpsKey) < score) {
    Prefs().SetInt(kHighestDpsKey, score);
    objNewRecord->SetActive(true);
  }
  // Writes the base amount, so it has to come before the bonuses, whose `PayMore` overwrites the
  // coin text with the sum.
  _Init(coins, score);

  const bool versus = VariableSystem::gameMode == GameMode::Versus;
  objbtnUpgrade->SetActive(!versus);
  objbtnNext->SetActive(!versus);
  objbtnVerusMenu->SetActive(versus);
  objbtnRematch->SetActive(versus);

  // Comes after the log, the title and the coins, since all of them need the level that was just
  // won and this may raise `levelCurrent`.
  CheckUnlockNewLevel();
  if (SoundControlInGame* sound = SoundControlInGame::Instance()) sound->PlaySoundUI(UiSound::kWinScreen);
  // The owned pack and the subscription add up rather than multiply: a win of 100 becomes 200 with
  // one and 300 with both.
  if (VariableSystem::IsDoubleCoin) CallbackWatchAdsAuto();
  if (DataSubcription::IsHeld()) {
    AddCoinBySub();
    objPackSub->SetActive(false);
  } else {
    objPackSub->SetActive(true);
  }
  Run(IECheckMatchWin());
}

void FormWin::_Init(int _coinAdd, int _score) {
  EnsureBuilt();
  txtCoin->SetText(Utils::formatStringWithDot(_coinAdd));
  txtScore->SetText(Utils::formatStringWithDot(_score));
}

void FormWin::LocalStrText() {
  for (std::size_t i = 0; i < lstStr.size(); ++i) lstStr[i] = Localize(kPraise[i]);
}

void FormWin::LogLevel() {
  GameManager& game = *GameManager::Instance();
  // Stops the fight's clock before its duration is read for the log.
  game.isRunningTime = false;
  // Read before the next level is unlocked: a first win is at the highest level.
  const bool first = VariableSystem::levelCurrent == VariableSystem::LevelMax;
  LogManager::LogLevel(VariableSystem::levelCurrent, QLNetWork::LevelDifficulty::Normal,
                       static_cast<int>(game.timeDuration),
                       first ? QLNetWork::PassLevelStatus::Pass : QLNetWork::PassLevelStatus::Repass, "storymode");
}

std::string FormWin::CheckShowText(int _level) const {
  // Whole division by 20: level 19 gives the first word, 20 the second, 45 the third. From level
  // 160 the last word stays.
  const int passed = std::clamp(_level / kPraiseStep, 0, static_cast<int>(lstStr.size()) - 1);
  return lstStr[static_cast<std::size_t>(passed)];
}

void FormWin::OnShowStarMission() {
  ShowMissions({.grid = objGridStar,
                .gridTop = objGridStarTop,
                .marks = arrStarsOn,
                .top = arrStarOnTop,
                .texts = arrTxtMission},
               MissionsShown::All);
}

void FormWin::CheckUnlockNewLevel() {
  if (VariableSystem::gameMode != GameMode::Story || std::exchange(isAddLevel, true)) return;
  // Replaying an older level unlocks nothing; only a win at the highest level goes on.
  if (VariableSystem::levelCurrent != VariableSystem::LevelMax) return;
  if (VariableSystem::LevelMax < VariableSystem::levelStoryLimit) {
    VariableSystem::LevelMax = VariableSystem::LevelMax + 1;
  } else {
    // At the last story level there is nothing left to unlock, so `LevelMax` stays and the
    // finished story is recorded instead.
    Prefs().SetInt(KeyData::keyPassLevelLimited, VariableSystem::levelStoryLimit);
  }
  // Tells `_OnClickNext` that `levelCurrent` has already been moved here and must not be raised
  // again.
  isAddMaxLevel = true;
  VariableSystem::levelCurrent = VariableSystem::LevelMax;
  if (VariableSystem::levelCurrent == kLevelOfVersionCheck) Prefs().SetBool(KeyData::kLevelMigrationDone, true);
  DataCache::SaveLevelData(VariableSystem::levelCurrent);
}

Routine FormWin::IECheckMatchWin() {
  co_await Seconds(kFollowUpsDelay);
  CheckCountMatchWin();
}

void FormWin::CheckCountMatchWin() {
  if (std::exchange(isCountMatchWin, true)) return;
  VariableSystem::CountMatchWin = VariableSystem::CountMatchWin + 1;
  const int wins = VariableSystem::CountMatchWin;
  // With these values an unrated game asks at wins 4, 8, 12 and so on.
  if (!FormRate::IsRated() && (wins == kFirstRate || (wins > kFirstRate && wins % kRateEvery == 0))) {
    if (FormRate* rate = GameManager::Instance()->formRate.Get()) rate->Open();
  }
  const int gap = Random().Range(1, 3);
  if (wins < kAlwaysGift) {
    popupGiftRandom->SetActive(true);
    if (wins == kAlwaysGift - 1) {
      VariableSystem::IsRdShowX2 = true;
      // Sets the next gift win ahead of time. At win 2 a gap of 1 gives 1 + 2 + 1 = 4, so win 3
      // has no gift. Adding one keeps gifts from falling on two wins in a row.
      VariableSystem::IndexShowx2 = gap + wins + 1;
    }
  } else if (VariableSystem::IsRdShowX2) {
    if (wins == VariableSystem::IndexShowx2) {
      popupGiftRandom->SetActive(true);
      VariableSystem::IndexShowx2 = gap + wins + 1;
    }
  } else {
    // No gift win has been planned yet although the first wins are over: offer one now and start
    // the schedule from here.
    popupGiftRandom->SetActive(true);
    VariableSystem::IndexShowx2 = gap + wins + 1;
    VariableSystem::IsRdShowX2 = true;
  }
  OnCheckShowSub();
  OnCheckPush();
}

void FormWin::OnCheckShowSub() {
  // Reads the count after `CheckCountMatchWin` has raised it, so the offer falls on wins 10, 20
  // and so on.
  if (VariableSystem::CountMatchWin % kOfferSubEvery == 0 && DataSubcription::instance) {
    DataSubcription::instance->OnCheckShowWinStory();
  }
}

void FormWin::_OnClickShowSub() {
  PlaySoundClick();
  if (UISubcription* offer = GameManager::Instance()->formSubcription.Get()) offer->Init();
}

void FormWin::OnCheckPush() { FormPush::OfferAfterResult(); }

void FormWin::PayMore(int coins) {
  VariableSystem::AddCoins(coins);
  coinsPaid_ += coins;
  txtCoin->SetText(std::to_string(coinsPaid_));
  txtCoin->SetTextColor(theme::kGreen);
}

void FormWin::_OnClickWatchAdsX2() {
  CC_Interface::current->ShowRewardAds([this] { CallbackWatchAds(); }, "rewardads_x2coinendgame",
                                       VariableSystem::LevelMax);
}

void FormWin::CallbackWatchAds() {
  // Hiding the button keeps the video bonus to one payment for this screen.
  objX2Watch->SetActive(false);
  objX2Done->SetActive(true);
  PayMore(coinAdd);
  VariableSystem::LogResource("source", "x2coinendgame", coinAdd);
}

void FormWin::_OnClickOpenRewardRd() {
  PlaySoundClick();
  CC_Interface::current->ShowRewardAds([this] { CallbackOpenRewardRd(); }, "rewardads_giftendgame",
                                       VariableSystem::LevelMax);
}

void FormWin::CallbackOpenRewardRd() {
  const float share = Random().Range(kGiftLow, kGiftHigh);
  // A win of 100 gives a gift of roughly 70 to 120. A win that paid nothing still gives 1, through
  // the lower bound.
  const int coins = static_cast<int>(std::clamp(share * static_cast<float>(coinAdd), float(kGiftMin), float(kGiftMax)));
  // Paid directly and not through `PayMore`: the gift stays out of the win's total and is shown in
  // its own popup.
  VariableSystem::AddCoins(coins);
  VariableSystem::LogResource("source", "x2coinendgame", coins);
  popupGiftRandom->SetActive(false);
  if (PopupGetCoin* popup = GameManager::Instance()->popupGetGift.Get()) popup->_Init(coins, 0);
}

void FormWin::_OnClickBuyIAPDoubleCoin() {
  PlaySoundClick();
  CC_Interface::current->PurchaseItem(IAP_Product::brw_doublecoin);
}

void FormWin::CallbackIAPDoubleCoin() {
  GameManager::Instance()->popupPackDoubleCoin->SetActive(true);
  if (SoundControlInGame* sound = SoundControlInGame::Instance()) sound->PlaySoundUI(UiSound::kCardCollect);
  // Later wins find this flag in `Open`; the call below pays the bonus for the win already on
  // screen.
  VariableSystem::IsDoubleCoin = true;
  CallbackWatchAdsAuto();
}

void FormWin::CallbackWatchAdsAuto() {
  isAddCoinByX2Forever = true;
  objBuyDoubleCoin->SetActive(false);
  // With the pack owned the video offer goes too, as the win now counts as doubled.
  objX2Watch->SetActive(false);
  objX2Done->SetActive(true);
  PayMore(coinAdd);
}

void FormWin::AddCoinBySub() {
  // Leaves the video button alone, so a subscriber can still add the video bonus on top.
  objX2VipSub->SetActive(true);
  PayMore(coinAdd);
}

void FormWin::OnGetGiftWhenRegisterSub() {
  objPackSub->SetActive(false);
  AddCoinBySub();
}

void FormWin::_OnClickHome() { GameManager::Instance()->formLoading->_Init("Menu", kSceneDelay); }

void FormWin::_OnClickUpgrade() {
  // Left for the menu scene, so the flag must be set before loading starts.
  VariableSystem::isOpenShopHeroFromGame = true;
  GameManager::Instance()->formLoading->_Init("Menu", kSceneDelay);
}

void FormWin::_OnClickVerusMenu() {
  VariableSystem::isOpenVerusMode = true;
  GameManager::Instance()->formLoading->_Init("Menu", kSceneDelay);
}

void FormWin::_OnClickRematch() { GameManager::Instance()->formLoading->_Init("Gameplay", kSceneDelay); }

void FormWin::_OnClickNext() {
  // After an unlock `levelCurrent` is already the next level. At the story's limit it has not
  // moved, so Next plays the last level again.
  if (!isAddMaxLevel) VariableSystem::levelCurrent = VariableSystem::levelCurrent + 1;
  VariableSystem::levelStoryCurrent = StoryRow(VariableSystem::levelCurrent);
  GameManager::Instance()->formLoading->_Init("Gameplay", kSceneDelay);
}

}  // namespace brawlora
