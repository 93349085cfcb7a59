/*
 * Fills the entry popup and spends the entries. Opening works out the video wait, runs the base
 * class's opening, and then refreshes health, counts, difficulty and rewards. Health and the wait
 * both end in `GenCheckCanPlay`, which only colours the buttons; the click handlers test the
 * conditions again before they take an entry. The wait is held twice, as a stored end and as a
 * running countdown, and the countdown is worked out afresh from the stored end on opening and on
 * return to the application.
 */
#include "modes/ape_planet/popup_play_ape_planet.h"

#include <cmath>

#include <fmt/core.h>

#include "engine/services/store.h"
#include "engine/time/time.h"
#include "engine/ui/label.h"
#include "foundation/core/utils.h"
#include "foundation/fighters/fighter_figure.h"
#include "foundation/fighters/roster.h"
#include "foundation/platform/cc_interface.h"
#include "foundation/player/variable_system.h"
#include "foundation/ui/kit.h"
#include "menus/menu_manager.h"
#include "menus/shop/localize_price.h"
#include "menus/subscription/data_subcription.h"
#include "menus/subscription/ui_subcription.h"
#include "modes/ape_planet/ape_tiles.h"
#include "modes/ape_planet/form_ape_planet.h"
#include "modes/select/form_select_hero_story.h"

namespace brawlora {
namespace {

constexpr char kVideoPlacement[] = "rewardads_playapeplanet";
constexpr int kSecondsPerMinute = 60;

DataApePlanetMode& Ape() { return *DataApePlanetMode::Instance(); }

// Without the platform interface the factor is 1, which leaves the giant's health as the mode
// holds it.
float RemoteHpFactor() { return CC_Interface::current ? CC_Interface::current->factorHpBossApeMode : 1; }

}  // namespace

void PopupPlayApePlanet::Init(const std::string& nameSkin, const std::string& nameBoss, const std::string& titleDay) {
  EnsureBuilt();
  txtName->SetText(nameBoss);
  txtTitleDay->SetText(titleDay);
  skeletonAnim->SetLook(Roster::Get().Ape(Utils::GetInt(nameSkin)).look);
  skeletonAnim->Play("idle", true, 0);
  Init();
}

void PopupPlayApePlanet::Init() {
  EnsureBuilt();
  ShowSubOffer();
  Open();
}

void PopupPlayApePlanet::Open() {
  InitTimer();
  FormBase::Open();
  OnGetDataMode();
  objBenefitSub->SetActive(DataSubcription::IsHeld());
}

void PopupPlayApePlanet::ShowSubOffer() { objBtnSub->SetActive(!DataSubcription::IsHeld()); }

void PopupPlayApePlanet::_OnClickSub() {
  PlaySoundClick();
  if (MenuManager* menu = MenuManager::Instance(); menu && menu->formSubscription) {
    UISubcription& offer = *menu->formSubscription;
    offer.BringToFront();
    offer.Init();
  }
}

// An end 90.7 seconds ahead gives a countdown of 90. Text that does not parse counts as no time
// left, and like an end already past it is cleared from the store.
void PopupPlayApePlanet::InitTimer() {
  const std::string end = Prefs().GetString(kVideoTurnKey);
  countdowntime = 0;
  if (!end.empty()) {
    const std::optional<DateTime> at = DateTime::Parse(end);
    const double left = at ? *at - VariableSystem::GetNow() : 0;
    if (left > 0) {
      countdowntime = std::floor(static_cast<float>(left));
    } else {
      Prefs().SetString(kVideoTurnKey, "");
    }
  }
  ShowCooldown();
}

void PopupPlayApePlanet::AddTime() {
  // A subscriber waits half as long.
  countdowntime = DataSubcription::IsHeld() ? kVideoWaitSubscribed : kVideoWait;
  // A moment is stored, not a duration, so the wait runs on while the application is closed: 1800
  // seconds begun at 12:00 are kept as 12:30.
  Prefs().SetString(kVideoTurnKey, VariableSystem::GetNow().AddSeconds(countdowntime).ToString());
}

void PopupPlayApePlanet::Update() {
  if (countdowntime <= 0) return;
  countdowntime -= Time::Delta();
  // The frame that crosses zero clears the stored end and refreshes once more, which hides the
  // timer. Later frames leave at the first line.
  if (countdowntime <= 0) Prefs().SetString(kVideoTurnKey, "");
  ShowCooldown();
}

void PopupPlayApePlanet::ShowCooldown() {
  if (!IsBuilt()) return;
  // The timer's visibility serves as the memory of the last state, so the buttons are recoloured
  // here only when a wait begins or ends. The test must come before `SetActive`, which makes the
  // two agree.
  if (objTimerVideo->IsActiveSelf() != (countdowntime > 0)) GenCheckCanPlay(BossStands());
  objTimerVideo->SetActive(countdowntime > 0);
  if (countdowntime <= 0) return;
  const int seconds = static_cast<int>(countdowntime);
  // 1799 seconds give 29 and 59, shown as 0:29:59. The hour is a fixed zero, enough for the waits
  // that `AddTime` sets, the longest being 1800 seconds.
  minute = seconds / kSecondsPerMinute % kSecondsPerMinute;
  second = seconds % kSecondsPerMinute;
  txtTimeVideo->SetText(fmt::format("{}:{:02}:{:02}", 0, minute, second));
}

void PopupPlayApePlanet::OnApplicationPause(bool paused) {
  // The countdown moves only in `Update`, so time spent in the background is caught up from the
  // stored end.
  if (!paused && isOpened) InitTimer();
}

bool PopupPlayApePlanet::BossStands() const { return Ape().hpBossCurrent > 0; }

void PopupPlayApePlanet::OnGetDataMode() {
  EnsureBuilt();
  GenHpBoss();
  const int free = DataApePlanetMode::CountFree;
  objFree->SetActive(free > 0);
  objVideoAndPay->SetActive(free <= 0);
  txtCountFree->SetText(
      fmt::format("{}/{}", free, DataSubcription::IsHeld() ? DataSubcription::kMostFreeApeFights : kFreeFights));
  txtCountVideo->SetText(fmt::format("{}/{}", DataApePlanetMode::CountVideo.Get(), kVideoFights));
  const int bought = DataApePlanetMode::CountFightPay;
  txtCountFightPay->SetText(std::to_string(bought));
  // The buy button and the fight button take turns: at 0 bought fights the first shows with its
  // count, from 1 on the second.
  objBtnPay->SetActive(bought <= 0);
  objBtnFightPay->SetActive(bought > 0);
  objBuyCount_->SetActive(bought <= 0);
  localPricePay->Show(IAP_Product::brw_fightapeplanet);
  // A subscription bought from this popup shows its benefit at once.
  ShowSubOffer();
  objBenefitSub->SetActive(DataSubcription::IsHeld());
  OnSelectMode();
  GenRewards();
  ShowCooldown();
}

void PopupPlayApePlanet::GenHpBoss() {
  const DataApePlanetMode& ape = Ape();
  imgFillHpBoss->fill = ape.GetPercentHp(true);
  // While `IsUntouched` holds, the figure is the maximum times the remote factor, so 1000 at a
  // factor of 1.5 gives 1500 before shortening. After that the stored remainder is shown without
  // the factor.
  const float hp = ape.IsUntouched() ? ape.hpMax * RemoteHpFactor() : ape.hpBossCurrent;
  txtHpBoss->SetText(Utils::ToShortFormat(std::trunc(hp)));
  GenCheckCanPlay(BossStands());
}

void PopupPlayApePlanet::GenCheckCanPlay(bool isCanPlay) {
  imgBtnFree->tone = isCanPlay ? Tone::Primary : Tone::Disabled;
  // The video button also greys while it waits for the next video, or has none left today.
  const bool videoReady = countdowntime <= 0 && DataApePlanetMode::CountVideo > 0;
  imgBtnVideo->tone = isCanPlay && videoReady ? Tone::Video : Tone::Disabled;
  imgBtnPay->tone = isCanPlay ? Tone::Purchase : Tone::Disabled;
  buyFace_->tone = imgBtnPay->tone;
}

void PopupPlayApePlanet::OnSelectMode() {
  // The tiles' states are read on the first refresh alone. Later refreshes only select the tile of
  // the current difficulty again, and select none once the giant has no health left.
  if (!std::exchange(tilesShown_, true)) {
    const DataApePlanetMode& ape = Ape();
    arrLevelApe = ape.dataApeMode[ToIndex(ape.dayCurrent)].arrLevelApe;
    for (std::size_t i = 0; i < arrItemGameMode.size() && i < arrLevelApe.size(); ++i) {
      arrItemGameMode[i]->ShowStatus(arrLevelApe[i].statusMode);
    }
  }
  if (BossStands()) arrItemGameMode[std::size_t(ToIndex(Ape().modeApe))]->_OnClickSelect();
}

void PopupPlayApePlanet::_OnClickSelectMode(int id) {
  PlaySoundClick();
  if (id >= 0 && id < std::ssize(arrItemGameMode)) arrItemGameMode[std::size_t(id)]->_OnClickSelect();
}

void PopupPlayApePlanet::OnChangSttItemMode(int id) {
  for (int i = 0; i < std::ssize(arrItemGameMode); ++i) {
    if (i != id) arrItemGameMode[std::size_t(i)]->OnDeSelect();
  }
  // Both refreshes read the mode's own data, not `id`, so the data must already hold the new
  // difficulty when this is called.
  GenHpBoss();
  GenRewards();
}

void PopupPlayApePlanet::GenRewards() {
  // Hiding every tile first keeps a shorter list from leaving a former difficulty's reward behind:
  // two rewards show two tiles. Rewards past the third are not shown.
  for (const Ref<ItemGiftApePlanet>& tile : arrItemGiftApe) tile->Owner().SetActive(false);
  const std::vector<RewardData>& rewards = Ape().rewards;
  for (std::size_t i = 0; i < rewards.size() && i < arrItemGiftApe.size(); ++i) {
    arrItemGiftApe[i]->Owner().SetActive(true);
    arrItemGiftApe[i]->Init(rewards[i]);
  }
}

void PopupPlayApePlanet::_OnClickFreeJoin() {
  if (!BossStands() || DataApePlanetMode::CountFree <= 0) return;
  PlaySoundClick();
  DataApePlanetMode::CountFree = DataApePlanetMode::CountFree - 1;
  // The count has just been lowered, so this check runs on the click that spends the last free
  // fight.
  if (DataApePlanetMode::CountFree <= 0 && DataSubcription::instance) {
    DataSubcription::instance->OnCheckShowEndFreeApe();
  }
  GoToFight();
}

void PopupPlayApePlanet::_OnClickVideoJoin() {
  if (!BossStands() || countdowntime > 0) return;
  PlaySoundClick();
  if (DataApePlanetMode::CountVideo <= 0 || !CC_Interface::current) return;
  // Nothing is spent yet. The count and the wait change only in the callback, so a video that
  // never calls back costs no entry.
  CC_Interface::current->ShowRewardAds([this] { OnCallbackWatchAds(); }, kVideoPlacement, VariableSystem::LevelMax);
}

void PopupPlayApePlanet::OnCallbackWatchAds() {
  DataApePlanetMode::CountVideo = DataApePlanetMode::CountVideo - 1;
  // The wait has to be set before the refresh, which then shows the timer and greys the video
  // button.
  AddTime();
  OnGetDataMode();
  GoToFight();
  if (DataSubcription::instance) DataSubcription::instance->OnCheckShowWatchAdsApe();
}

void PopupPlayApePlanet::_OnClickFightPay() {
  if (!BossStands() || DataApePlanetMode::CountFightPay <= 0) return;
  PlaySoundClick();
  DataApePlanetMode::CountFightPay = DataApePlanetMode::CountFightPay - 1;
  GoToFight();
}

void PopupPlayApePlanet::_OnClickPay() {
  if (!BossStands()) return;
  PlaySoundClick();
  // This only starts the purchase; the fights are added in `OnPurchaseSuccessful`.
  if (CC_Interface::current) CC_Interface::current->PurchaseItem(IAP_Product::brw_fightapeplanet);
}

void PopupPlayApePlanet::OnPurchaseSuccessful() {
  // Adds to what is left instead of replacing it, so 2 bought fights become 7.
  DataApePlanetMode::CountFightPay = DataApePlanetMode::CountFightPay + kFightsBought;
  OnGetDataMode();
}

void PopupPlayApePlanet::GoToFight() {
  MenuManager* menu = MenuManager::Instance();
  if (!menu) return;
  menu->formSelectHeroStory->Open();
  Close();
  if (menu->formApePlanet) menu->formApePlanet->Close();
}

}  // namespace brawlora
