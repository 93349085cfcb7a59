#include "menus/menu_manager.h"

#include "engine/core/log.h"
#include "engine/services/device.h"
#include "engine/services/store.h"
#include "engine/time/time.h"
#include "foundation/audio/sound_controller.h"
#include "foundation/core/random_tools.h"
#include "foundation/core/utils.h"
#include "foundation/platform/cc_interface.h"
#include "foundation/platform/presentation.h"
#include "foundation/player/data_cache.h"
#include "foundation/player/key_data.h"
#include "foundation/player/variable_system.h"
#include "menus/flash_sale/form_flash_sale.h"
#include "menus/main/form_menu.h"
#include "menus/rewards/form_daily_gift.h"
#include "menus/rewards/reward_tables.h"
#include "menus/rewards/timer_online_reward.h"
#include "menus/subscription/data_subcription.h"
#include "menus/system/form_loading.h"
#include "menus/system/form_update.h"
#include "menus/tutorials/form_tutorial_upgrade.h"
#include "menus/tutorials/form_tutorial_versus.h"
#include "modes/ape_planet/data_ape_planet_mode.h"
#include "modes/ape_planet/form_ape_planet.h"
#include "modes/daily_challenge/daily_challenge_data.h"
#include "modes/daily_challenge/popup_daily_challenge.h"
#include "modes/heroes/form_hero.h"
#include "modes/pvp/form_invite_pvp.h"
#include "modes/pvp/form_pvp.h"
#include "modes/pvp/leagues.h"
#include "modes/select/form_vs.h"
#include "modes/tower/data_tower_mode.h"
#include "modes/tower/form_tower_mode.h"
#include "modes/versus/form_verus.h"
#include "online/store/cc_iap.h"

namespace brawlora {
namespace {

constexpr float kStartWait = 1.1f;
constexpr float kCoverLifted = 1;
constexpr float kFirstFightDelay = 1;
constexpr float kOutlinesAfter = 1;
constexpr float kStartEnd = 0.3f;
/// The calendar's gift is claimed this long after it opened by itself.
constexpr float kDailyGiftClaimDelay = 0.6f;
/// The subscriber's gift waits this long after the store is ready, so that it follows the calendar's own.
constexpr float kSubGiftDelay = 4.5f;
/// The invitation comes up this many whole seconds after the start, at the most one less than the second.
constexpr int kInviteAfter[] = {2, 7};
/// A new day's reset clears the bought flags of these many daily deals and review deals.
constexpr int kDailyDeals = 3, kReviewDeals = 8;
constexpr int kFirstApeFree = 3, kFirstApeVideos = 6;
constexpr int kSoulKinds = 10;
/// The daily challenge is offered once the story is past this level.
constexpr int kDailyChallengeAfterLevel = 5;
/// When the ape planet's video turn may next be watched; empty when it may be now.
constexpr char kApeVideoTurn[] = "keytimeVideoAdsTurnApe";

template <class Screen>
bool IsOpen(const Ref<Screen>& screen) {
  return screen && screen->isOpened;
}

bool StoredDayIs(std::string_view key, int today) { return Prefs().HasKey(key) && Prefs().GetInt(key) == today; }

}  // namespace

void MenuManager::Start() {
  if (Time::Scale() != 1) Time::SetScale(1);
  CC_IAP::OnInitLized().Connect(*this, [this] { OnCheckGetGiftSubNewDay(); });
  formMenu->Init();
  VariableSystem::Init();
  DataCache::GetDataChar();
  DataCache::GetLevelData();
  CheckResetNewDay();
  if (SoundController* sound = SoundController::Instance()) sound->PlayMusic(true);
  if (TimerOnlineReward* timer = TimerOnlineReward::instance.Get()) timer->Init();
  formFlashSale->Init(false);
  // Each visit starts the tower from its table: no item or soul count of an earlier run carries over.
  DataTowerMode::Renew();
  DataTowerMode::Instance()->_Init(true);
  DataApePlanetMode::Instance()->Init();
  if (DataSubcription* subscription = DataSubcription::instance.Get()) subscription->Init();
  formMenu->Open();
  Run(IEStartCheckOpenNext());
}

void MenuManager::CheckResetNewDay() {
  const int today = VariableSystem::DayOfYear();
  if (StoredDayIs(KeyData::keyResetDay, today)) return;
  Store& prefs = Prefs();
  prefs.SetInt(KeyData::keyResetDay, today);

  prefs.SetInt(KeyData::keyOnlineRewardIndex, 0);
  prefs.SetFloat(KeyData::keyTimerOnlineReward, 0);
  prefs.SetInt(KeyData::keyOnlineRewardDone, 0);
  VariableSystem::CoinPvpGiftInDay = 0;
  VariableSystem::CoinNormalGiftInPvp = 0;
  prefs.SetInt(KeyData::keyDayGiftOnline,
               prefs.HasKey(KeyData::keyDayGiftOnline) ? prefs.GetInt(KeyData::keyDayGiftOnline, 1) + 1 : 1);
  prefs.SetInt(KeyData::keyAutoOpenDaily, 0);
  prefs.SetInt(KeyData::keyIsPlayedChallenge, 0);
  VariableSystem::CountWatchAds = 0;
  VariableSystem::IsPlayedChallenge = 0;

  DailyChallengeData& challenge = *DailyChallengeData::Instance();
  DailyChallengeData::IsFree = true;
  DailyChallengeData::IdBot = challenge.RandomBot();
  formMenu->objBtnDailyChallenge->SetActive(false);

  if (VariableSystem::CountWatchAdsAll >= RewardTables::kAdsCycle) {
    VariableSystem::CountWeekAds = VariableSystem::CountWeekAds + 1;
    VariableSystem::CountWatchAdsAll = 0;
  }
  VariableSystem::isRdDailyDeal = false;
  for (int i = 0; i < kDailyDeals; ++i) prefs.SetInt(KeyData::Indexed(KeyData::kPurchaseOkPack, i), 0);
  // The flash sale's new window, with its bought flags.
  formFlashSale->ResetNewDay();
  if (IsForReview()) {
    for (int i = 0; i < kReviewDeals; ++i) prefs.SetInt(KeyData::Indexed(KeyData::kPurchaseOkPackHuman, i), 0);
  }
  for (int soul = 0; soul < kSoulKinds; ++soul) *VariableSystem::SoulsBoughtInDay(static_cast<SoulsID>(soul)) = 0;
  VariableSystem::IndexJoinPowerMode = 0;
  VariableSystem::IsCanPlayPowerMode = true;

  DataApePlanetMode::CountFree = kFirstApeFree;
  DataApePlanetMode::CountVideo = kFirstApeVideos;
  prefs.SetString(kApeVideoTurn, "");
  DataApePlanetMode::Instance()->ResetHpOnDay();
  if (DataSubcription* subscription = DataSubcription::instance.Get()) subscription->ResetKey();
}

Routine MenuManager::IEStartCheckOpenNext() {
  co_await Seconds(kStartWait);
  if (IsForReview()) {
    // The review presentation has no lessons: both count as given.
    formTutorialUpgrade->indexTut = FormTutorialUpgrade::kSteps;
    formTutorialVersus->indexTut = FormTutorialVersus::kLastStep;
  }
  if (StartFirstFight()) co_return;
  // A new player back from the first fight is shown the way to the heroes.
  if (FormHero::IsTutorialDue()) formTutorialUpgrade->ShowHeroButtonHint(*formMenu->btnHero);
  if (objLoadingStartGame) Utils::DelayActiveObj(*this, *objLoadingStartGame, false, kCoverLifted);
  formMenu->SetEnableOutline(true, kOutlinesAfter, true);
  const bool routed = ReturnFromFight();
  if (!IsForReview()) CheckDailyGift();
  CheckOfferDailyChallenge();
  formMenu->OnCheckShowDailyChangllenge();
  VariableSystem::GetStrongestHeroBP();
  if (!routed) CheckUpdateVersion();
  // No challenge is drawn over the update screen, the daily challenge's offer or a mode that the player came back to.
  if (!IsOpen(formUpdate) && !IsOpen(popupDaillyChallenge) && !IsOpen(formTowerMode) && !IsOpen(formApePlanet)) {
    CheckShowInvitePvp();
  }
  co_await Seconds(kStartEnd);
}

bool MenuManager::StartFirstFight() {
  if (IsForReview()) return false;
  if (Prefs().GetInt(KeyData::keyTutorialInGame) != 0 || VariableSystem::LevelMax != 1) return false;
  VariableSystem::IsTutorialIngame = true;
  Prefs().SetInt(KeyData::keyTutorialInGame, 1);
  if (!DataCache::arrLevelData.empty()) VariableSystem::levelStoryCurrent = DataCache::arrLevelData.front();
  formLoading->_Init("GamePlay", kFirstFightDelay);
  return true;
}

bool MenuManager::ReturnFromFight() {
  // Each flag is one-shot: the visit that honours it clears it.
  bool routed = false;
  if (std::exchange(VariableSystem::isOpenShopHeroFromGame, false)) {
    // Until the upgrade tutorial has been offered, the player is taken to it from the menu instead.
    if (Prefs().GetInt(KeyData::keyTutorialUpgrade) == 1) {
      formHero->Open();
      formHero->CheckTutorial();
    }
    routed = true;
  }
  if (std::exchange(VariableSystem::isOpenVerusMode, false)) {
    formVerus->Open();
    routed = true;
  }
  // Back from PvP the lobby opens, but the visit's other offers still come.
  if (std::exchange(VariableSystem::isOpenPvpModeFormGame, false)) {
    formPvp->Open();
    VariableSystem::gameMode = GameMode::Pvp;
    formMenu->SetEnableOutline(false);
  }
  if (std::exchange(VariableSystem::isOpenPowerChallengeMode, false)) {
    formTowerMode->Open();
    VariableSystem::gameMode = GameMode::PowerChallenge;
    routed = true;
  }
  if (std::exchange(VariableSystem::isOpenApeMode, false)) {
    formApePlanet->Open();
    VariableSystem::gameMode = GameMode::ApePlanet;
    routed = true;
  }
  if (routed) formMenu->SetEnableOutline(false);
  return routed;
}

void MenuManager::CheckOfferDailyChallenge() {
  if (VariableSystem::IsPlayedChallenge != 0) return;
  if (VariableSystem::LevelMax <= kDailyChallengeAfterLevel) return;
  // Not over a screen that the player went to, or was sent back to, nor over the calendar.
  if (IsOpen(formDailyGift) || IsOpen(formHero) || IsOpen(formVerus) || IsOpen(formPvp) || IsOpen(formApePlanet))
    return;
  popupDaillyChallenge->Open();
}

void MenuManager::CheckDailyGift() {
  const int today = VariableSystem::DayOfYear();
  if (StoredDayIs(KeyData::keyPrevDay, today)) {
    formMenu->objNotifyDaily->SetActive(false);
    return;
  }
  if (Prefs().GetInt(KeyData::keyAutoOpenDaily) != 0) return;
  Prefs().SetInt(KeyData::keyAutoOpenDaily, 1);
  formMenu->SetEnableOutline(false);
  formMenu->_OnClickDailyGift();
  Run(IEDelayGetGiftDaily());
}

Routine MenuManager::IEDelayGetGiftDaily() {
  co_await Seconds(kDailyGiftClaimDelay);
  formDailyGift->GetGift();
}

void MenuManager::OnDisable() { CC_IAP::OnInitLized().Disconnect(*this); }

void MenuManager::OnCheckGetGiftSubNewDay() {
  if (subGiftPending_ || StoredDayIs(KeyData::keyResetSubNewDay, VariableSystem::DayOfYear())) return;
  // The day is used up when the gift is given: a visit that ends before then leaves it for the next launch.
  subGiftPending_ = true;
  Run(CheckGiftSubNewDay());
}

Routine MenuManager::CheckGiftSubNewDay() {
  co_await Seconds(kSubGiftDelay);
  subGiftPending_ = false;
  Prefs().SetInt(KeyData::keyResetSubNewDay, VariableSystem::DayOfYear());
  DataSubcription* subscription = DataSubcription::instance.Get();
  if (!DataSubcription::IsHeld() || !subscription) {
    Log::Info("==================NO SUB NEW DAY ASYNC----->");
    co_return;
  }
  Log::Info("==================HAVE SUB NEW DAY ASYNC----->");
  subscription->OnGetGiftEveryday();
  Log::Info("GET DAILY GIFT X2");
  formDailyGift->OnGetInforDayGift();
  formDailyGift->OnGetGift();
}

void MenuManager::CheckUpdateVersion() {
  if (!CC_Interface::current || VariableSystem::IsCheckShowUpdate) return;
  if (CC_Interface::current->version <= Utils::GetFloat(Device().applicationVersion)) return;
  VariableSystem::IsCheckShowUpdate = true;
  formUpdate->Open();
}

void MenuManager::CheckShowInvitePvp() {
  // For the highest league that has been played.
  int league = -1;
  for (int i = int(Leagues::All().size()) - 1; i >= 0 && league < 0; --i) {
    if (Prefs().GetInt(std::string(KeyData::keyCountMatchLeague) + std::to_string(i)) >= 1) league = i;
  }
  if (league < 0) return;
  const int drawn = RandomByWeight::RandomTwoElement(50, 50);
  Log::Info("===============>RANDOM TO SHOW INVITE:{}", drawn);
  if (drawn == 0) return;
  Run(IEShowInvite(league, float(Random().Range(kInviteAfter[0], kInviteAfter[1]))));
}

Routine MenuManager::IEShowInvite(int id, float time) {
  co_await Seconds(time);
  // Not while the player is on the way to a fight of another mode, or already in the lobby.
  if (IsOpen(formVerus) || IsOpen(formPvp) || IsOpen(formVS) || IsOpen(formApePlanet)) co_return;
  Log::Info("SHOW INVITE------------------->");
  formInvitePvp->Init(id);
}

void MenuManager::ShowWhatIsUnder(const FormBase* stillOver) {
  if (FormHero* hero = formHero.Get(); hero && hero->isOpened) {
    hero->SetTextCoin();
    hero->ShowHeroList(true);
  } else if (!(stillOver && stillOver->isOpened) && formMenu) {
    formMenu->SetEnableOutline(true, 0, false);
  }
}

}  // namespace brawlora
