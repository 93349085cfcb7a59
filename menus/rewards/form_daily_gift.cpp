/*
 * Runs the daily gift calendar, which gives one gift a day over cycles of `kDays` days. The state
 * is the number of days claimed in this cycle, the cycle's index and the day of the last claim;
 * `OnGetInforDayGift` loads it once, and later changes go to both memory and preferences. `_Init`
 * starts a new cycle when one is full and draws the tiles, while `GetGift` makes the day's claim
 * and leaves the payout to `OnGetGift`. `Close` then leads on to the daily challenge or the
 * upgrade lesson.
 */
#include "menus/rewards/form_daily_gift.h"

#include "engine/services/store.h"
#include "foundation/audio/sound_controller.h"
#include "foundation/platform/presentation.h"
#include "foundation/player/data_cache.h"
#include "foundation/player/key_data.h"
#include "foundation/player/variable_system.h"
#include "menus/main/form_menu.h"
#include "menus/menu_manager.h"
#include "menus/popups/popup_gift_hero.h"
#include "menus/rewards/form_free_coin.h"
#include "menus/rewards/item_daily_reward.h"
#include "menus/rewards/reward_tables.h"
#include "menus/subscription/data_subcription.h"
#include "menus/tutorials/form_tutorial_upgrade.h"
#include "modes/daily_challenge/popup_daily_challenge.h"
#include "modes/heroes/form_hero.h"

namespace brawlora {
namespace {

constexpr int kDays = RewardTables::kCalendarDays;
/// The daily challenge is offered to players past this story level.
constexpr int kChallengeAfterLevel = 5;

MenuManager* Menu() { return MenuManager::Instance(); }

// `ResourceGame::None` falls through to an empty prize.
Prize PrizeOf(ResourceGame type, SoulsID soul, int value) {
  switch (type) {
    case ResourceGame::Coin:
      return Prize::Coins(value);
    case ResourceGame::CoinPvp:
      return {.kind = Prize::Kind::PvpCoins, .amount = value};
    case ResourceGame::Soul:
      return {.kind = Prize::Kind::Souls, .amount = value, .soul = soul};
    case ResourceGame::None:
      break;
  }
  return {};
}

}  // namespace

void FormDailyGift::Open() {
  _Init();
  FormBase::Open();
  if (MenuManager* menu = Menu(); menu && menu->formHero && menu->formHero->isOpened && menu->formHero->objLstHero) {
    menu->formHero->objLstHero->SetActive(false);
  }
}

void FormDailyGift::OnGetInforDayGift() {
  // Loads only once: afterwards the fields are the working copy, and reading again is unnecessary
  // because each change is also stored.
  if (isInit) return;
  prevDay = Prefs().GetInt(KeyData::keyPrevDay, 0);
  // Forces a stored value into the range of the calendar. `kDays` itself is allowed and means that
  // the cycle is full but not yet rolled over.
  dayGiftPresent = std::clamp(Prefs().GetInt(KeyData::keygiftDailyPresent, 0), 0, kDays);
  indexWeek = std::max(0, Prefs().GetInt(kCycleKey, 0));
  isInit = true;
  // A subscriber is given the last claimed day's gift a second time.
  EnsureBuilt();
  objVipX2Gift->SetActive(DataSubcription::IsHeld());
}

// Hero days exist only in the first cycle, so later cycles always get null. The pointer leads into
// the reward tables and is not owned by the caller.
const HeroDay* FormDailyGift::HeroDayOn(int day) const {
  if (indexWeek != 0) return nullptr;
  for (const HeroDay& heroDay : RewardTables::Get().heroDays) {
    if (heroDay.day == day) return &heroDay;
  }
  return nullptr;
}

// Days count from 1 and the table from 0, hence the `day - 1`. The first cycle uses one set of
// fields and each later cycle the "next month" set, so the gifts are the same from the second
// cycle on.
Prize FormDailyGift::GiftOn(int day) const {
  if (day < 1 || day > kDays) return {};
  const GiftDaily& gift = RewardTables::Get().arrGiftDaily[static_cast<std::size_t>(day - 1)].giftDaily;
  if (indexWeek == 0) return PrizeOf(gift.type, gift.typesoulStart, gift.value);
  return PrizeOf(gift.typeNextMonth, gift.typesoul, gift.valueNextMonth);
}

void FormDailyGift::_Init() {
  EnsureBuilt();
  OnGetInforDayGift();
  // A full cycle turns into day 0 of the next one, and both numbers are stored. This comes before
  // the tiles are drawn, because their labels and gifts depend on the cycle.
  if (dayGiftPresent > kDays - 1) {
    dayGiftPresent = 0;
    Prefs().SetInt(KeyData::keygiftDailyPresent, dayGiftPresent);
    ++indexWeek;
    Prefs().SetInt(kCycleKey, indexWeek);
  }
  const bool claimedToday = prevDay == VariableSystem::DayOfYear();
  for (int day = 1; day <= kDays; ++day) {
    ItemDailyReward& item = *lstItemDailyreward[static_cast<std::size_t>(day - 1)];
    // Day numbers run on across cycles: if `kDays` were 7, day 3 of the second cycle would read
    // 10.
    item.SetTextDay(day + kDays * indexWeek);
    const HeroDay* heroDay = HeroDayOn(day);
    const Prize gift = GiftOn(day);
    item.SetGift(gift, heroDay && heroDay->hero.Exists() ? &heroDay->hero : nullptr);
    if (indexWeek > 0) item.OnChangeNextWeek();
    // Claimed days are open, and the next one can be taken unless a gift was already claimed
    // today. If the last day of a cycle was claimed today and the calendar is drawn again, the new
    // cycle shows no day to take until tomorrow.
    if (day <= dayGiftPresent) {
      item.Opened();
    } else if (day == dayGiftPresent + 1 && !claimedToday) {
      item.OnGet();
    } else {
      item.NotOpen();
    }
  }
}

void FormDailyGift::GetGift() {
  // Reads the preferences and not `prevDay`, since the fields may not have been loaded yet at this
  // point.
  if (Prefs().HasKey(KeyData::keyPrevDay) && Prefs().GetInt(KeyData::keyPrevDay) == VariableSystem::DayOfYear()) return;
  EnsureBuilt();
  OnGetInforDayGift();
  // A cycle that was finished before this screen could roll it over starts again first.
  if (dayGiftPresent > kDays - 1) _Init();
  // The count of claimed days is also the index of the next tile: with 2 claimed, index 2 is day
  // 3.
  lstItemDailyreward[static_cast<std::size_t>(dayGiftPresent)]->Opened();
  ++dayGiftPresent;
  Prefs().SetInt(KeyData::keygiftDailyPresent, dayGiftPresent);
  if (MenuManager* menu = Menu(); menu && menu->formMenu && menu->formMenu->objNotifyDaily) {
    menu->formMenu->objNotifyDaily->SetActive(false);
  }
  // Must come after the increment, because it takes `dayGiftPresent` as the number of the day just
  // claimed.
  OnGetGift();
  prevDay = VariableSystem::DayOfYear();
  Prefs().SetInt(KeyData::keyPrevDay, prevDay);
  if (SoundController* sound = SoundController::Instance()) sound->PlaySound(MenuSound::kReward);
}

void FormDailyGift::OnGetGift() {
  const int day = dayGiftPresent;
  if (day < 1 || day > kDays) return;
  const Prize gift = GiftOn(day);
  if (const HeroDay* heroDay = HeroDayOn(day)) {
    const Prize& hero = heroDay->hero;
    // A hero that the table in use lacks is paid in coins, as an owned one is.
    if (hero.Exists() && !DataCache::arrCharData[static_cast<std::size_t>(hero.hero)].isUnlock) {
      // The hero replaces the day's ordinary gift. It is announced even when the calendar is
      // closed, unlike the gifts below.
      hero.Grant();
      hero.Announce();
      return;
    }
    gift.Grant();
    VariableSystem::LogResource("source", "dailygift", gift.amount);
    if (isOpened) gift.Announce();
    return;
  }
  // The gift is credited in either case; only its popup depends on the calendar being open.
  gift.Grant();
  if (isOpened) gift.Announce();
}

void FormDailyGift::Close() {
  MenuManager* menu = Menu();
  if (menu) {
    // The menu's outline comes back only if neither of these two screens is still open.
    const bool heroGiftShown = menu->formGiftHero && menu->formGiftHero->isOpened;
    const bool freeCoinsShown = menu->formFreeCoin && static_cast<const FormBase*>(menu->formFreeCoin.Get())->isOpened;
    if (!heroGiftShown && !freeCoinsShown && menu->formMenu) menu->formMenu->SetEnableOutline(true, 0, false);
    if (!FormHero::IsTutorialDue()) {
      // The day's challenge is offered next, when it has not been played today.
      if (VariableSystem::IsPlayedChallenge == 0 && VariableSystem::LevelMax > kChallengeAfterLevel && !IsForReview() &&
          menu->popupDaillyChallenge) {
        menu->popupDaillyChallenge->Open();
      }
    } else {
      // The upgrade lesson is still to come: the calendar hands over to it.
      FormHero* hero = menu->formHero.Get();
      FormTutorialUpgrade* tutorial = menu->formTutorialUpgrade.Get();
      if (hero && hero->isOpened) {
        // With the hero screen already open the hint at the hero button is not needed, so it is
        // hidden and the lesson goes on from the hero list.
        if (tutorial && tutorial->objBtnHero) tutorial->objBtnHero->SetActive(false);
        if (hero->objLstHero && !hero->objLstHero->IsActiveSelf()) hero->objLstHero->SetActive(true);
        hero->CheckTutorial();
      } else if (tutorial && menu->formMenu && menu->formMenu->btnHero) {
        // Over the menu the lesson is only a hand at the hero button: its screen would cover the menu, and its steps
        // wait for the hero screen.
        tutorial->ShowHeroButtonHint(*menu->formMenu->btnHero);
      }
    }
  }
  // Runs whether or not there is a menu, and after the challenge or lesson has been started.
  if (DataSubcription* subscription = DataSubcription::instance.Get()) subscription->OnCheckShowDailyGift();
  FormBase::Close();
}

}  // namespace brawlora
