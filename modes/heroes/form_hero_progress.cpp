// What the player spends on a hero: coins or another currency to unlock it, coins for a level, souls for a
// breakthrough; and the refusals when the purse is short.
#include "engine/services/store.h"
#include "foundation/data/data_ingame.h"
#include "foundation/data/tables.h"
#include "foundation/platform/cc_interface.h"
#include "foundation/platform/presentation.h"
#include "foundation/player/data_cache.h"
#include "foundation/player/key_data.h"
#include "foundation/player/variable_system.h"
#include "menus/flash_sale/form_flash_sale_review.h"
#include "menus/menu_manager.h"
#include "menus/popups/popup_no_coin.h"
#include "menus/pvp_shop/form_shop_pvp.h"
#include "menus/rewards/form_battle_pass.h"
#include "menus/tutorials/form_tutorial_upgrade.h"
#include "modes/heroes/form_hero.h"
#include "modes/heroes/hero_looks.h"
#include "modes/heroes/hero_numbers.h"
#include "modes/heroes/skill_popups.h"
#include "modes/select/hero_looks.h"

namespace brawlora {
namespace {

using heroes::IsAtCap;

// The manager must exist by the time this is called, as it is dereferenced at once. `TutorialAt`
// asks for the instance itself because it has to cope with none.
MenuManager& Menu() { return *MenuManager::Instance(); }

/// Breakthrough steps above this turn the stars red.
constexpr int kGoldenSteps = 5;
/// The upgrade tutorial's steps that an unlock and a level-up end, and how long the charge plays before it goes on.
constexpr int kTutorialUnlockStep = 2, kTutorialUpgradeStep = 5;
constexpr float kTutorialUnlockWait = 1, kTutorialUpgradeWait = 1.2f;

}  // namespace

// Hides the hero list and opens the popup for the currency that ran short. Callers return through
// it before they spend or save, so a refusal leaves the purse and the hero unchanged.
void FormHero::Refuse(bool souls) {
  ShowHeroList(false);
  MenuManager& menu = Menu();
  (souls ? menu.popupNotEnoughSoul : menu.formPopupNoCoin)->Open();
}

// The cases fall into two kinds. Those that return lead to another screen or to the store and
// leave the hero locked; those that break have taken the price and go on to the common ending,
// which unlocks.
void FormHero::_OnClickUnlock() {
  if (!hasHero_ || dataCharCurrent_.isUnlock) return;
  PlaySoundClick();
  const CharacterData& hero = dataCharCurrent_;
  switch (hero.typeUnlock) {
    case TypeUnlock::VipMember:
      // The pass gives these heroes for stars; it covers the carousel while it is open.
      Menu().formBattlePass->Open();
      ShowHeroList(false);
      return;
    case TypeUnlock::CoinPvp:
      ShowHeroList(false);
      Menu().formShopPvp->Open();
      return;
    // The review presentation's flash sale sells these heroes.
    case TypeUnlock::FlashSale:
      Menu().formFlashSaleReview->Open();
      Close();
      return;
    // Only starts the purchase. The hero stays locked until `OnPurchaseSuccessfull` runs; without
    // a platform interface the tap does nothing.
    case TypeUnlock::Dollar:
      if (CC_Interface::current) CC_Interface::current->PurchaseItem(hero.iapPrice);
      return;
    case TypeUnlock::Souls:
      // Holding exactly the price is enough: at a price of 50, 50 souls pass and 49 are refused.
      if (VariableSystem::GetCountSouls(soulsCurrent) < hero.coinUnlock) return Refuse(true);
      VariableSystem::SpendSouls(soulsCurrent, hero.coinUnlock);
      break;
    case TypeUnlock::Coin:
    case TypeUnlock::Hero:
      if (VariableSystem::Coins.Get() < hero.coinUnlock) return Refuse(false);
      VariableSystem::LogResource("sink", "buyhero", hero.coinUnlock);
      VariableSystem::SpendCoins(hero.coinUnlock);
      break;
  }
  // Reached only after souls or coins were taken. The tutorial moves on only if it is waiting at
  // the unlock step.
  if (FormTutorialUpgrade* tutorial = TutorialAt(kTutorialUnlockStep)) tutorial->OnNextGuideDelay(kTutorialUnlockWait);
  ShowEffChar(true);
  Unlock();
  SetTextCoin();
}

// The ending of a store purchase: the same effect and unlock as above, with no coins or souls
// taken.
void FormHero::OnPurchaseSuccessfull() {
  if (!hasHero_) return;
  ShowEffChar(true);
  Unlock();
}

// Writes the unlock to the shared table and saves it before the screen is rebuilt, so `_Init` and
// `SetInfor` work from the new state. The count grows by one on each call, so this must run once
// per hero.
void FormHero::Unlock() {
  // Taken first, so the later steps keep to the same hero even if `dataCharCurrent_` changes on
  // the way.
  const auto id = static_cast<std::size_t>(dataCharCurrent_.id);
  DataCache::arrCharData.at(id).isUnlock = true;
  DataCache::SaveDataChar();
  _Init();
  SetInfor(DataCache::arrCharData.at(id));
  VariableSystem::CountHeroUnlocked = VariableSystem::CountHeroUnlocked + 1;
}

// Raises the hero by one level: price, refusal, table, purse, save, then the screen. A locked hero
// or one at its cap is ignored without a sound.
void FormHero::_OnClickUpgrade() {
  if (!hasHero_ || !dataCharCurrent_.isUnlock || IsAtCap(dataCharCurrent_)) return;
  // Both conditions must hold; the VIP flag alone does not lower the price in the ordinary
  // presentation.
  const bool halfPrice = IsForReview() && VariableSystem::IsVipPvp.Get() != 0;
  FormTutorialUpgrade* tutorial = TutorialAt(kTutorialUpgradeStep);
  // The lesson's level-up is a gift.
  const int price = tutorial ? 0 : heroes::LevelUpPrice(dataCharCurrent_, halfPrice);
  if (tutorial) tutorial->OnNextGuideDelay(kTutorialUpgradeWait);
  PlaySoundClick();
  if (VariableSystem::Coins.Get() < price) return Refuse(false);

  const HeroID id = dataCharCurrent_.id;
  DataCache::arrCharData.at(static_cast<std::size_t>(id)).level = dataCharCurrent_.level + 1;
  VariableSystem::SpendCoins(price);
  // A free level from the lesson is not logged, since nothing was spent.
  if (price > 0) VariableSystem::LogResource("sink", "upgradehero", price);
  SetTextCoin();
  DataCache::SaveDataChar(id);
  const CharacterData raised = DataCache::GetDataChar(id);
  // `arrLevelSkill` must still hold the levels from before this level-up, or no rise would be
  // found; so the check precedes `SetInfor`.
  CheckShowSkillUpgrade(raised);
  SetInfor(raised);
  ShowEffChar(false);
  _Init();
}

// Compares four skill levels with those in `arrLevelSkill` and lists the ones that rose. With 3,
// 2, 1, 1 before and 3, 3, 1, 1 now, only row 1 is filled. The popup opens at the first rise, so
// it stays closed if there is none.
void FormHero::CheckShowSkillUpgrade(const CharacterData& hero) {
  if (!popupSkillUpgrade) return;
  const std::array<Picture, 3> icons = heroes::SkillIcons(HeroLook(hero.id).buttonSkin);
  popupSkillUpgrade->SetImageSkill(icons[0], icons[1], icons[2]);
  // The order must match the popup's rows and `arrLevelSkill`, and `kRows` may not exceed these
  // four entries.
  const std::array levels{hero.levelSkill1, hero.levelPower1, hero.levelPower2, hero.levelTele};
  for (int row = 0; row < PopupSkillUpgrade::kRows; ++row) {
    const int level = levels[static_cast<std::size_t>(row)];
    if (level <= arrLevelSkill[static_cast<std::size_t>(row)]) continue;
    popupSkillUpgrade->SetSttObjItem(row);
    popupSkillUpgrade->SetTxtSkill(row, level);
    if (!popupSkillUpgrade->isOpened) popupSkillUpgrade->Open();
  }
}

// Uses `soulsCurrent` and `soulsNeedToBreak` as they stand, so both must already belong to the
// hero shown.
void FormHero::_OnClickBreakThrough() {
  if (!hasHero_ || !dataCharCurrent_.isUnlock) return;
  if (VariableSystem::GetCountSouls(soulsCurrent) < soulsNeedToBreak) return Refuse(true);
  VariableSystem::SpendSouls(soulsCurrent, soulsNeedToBreak);
  const HeroID id = dataCharCurrent_.id;
  DataCache::arrCharData.at(static_cast<std::size_t>(id)).indexBreakthrough = dataCharCurrent_.indexBreakthrough + 1;
  DataCache::SaveDataChar();
  _Init();
  const CharacterData broken = DataCache::GetDataChar(id);
  SetInfor(broken);
  // The souls are spent and the step is saved by now, so without this popup only the effect is
  // left out.
  if (!popupEffStar) return;
  const Picture icon = heroes::SpecialSkillIcon(broken.skillId);
  // Step 1 has its own form of the effect, steps 2 to 5 the plain one, and step 6 onward the one
  // for red stars.
  if (broken.indexBreakthrough == 1) {
    popupEffStar->_Init(false, true, icon);
  } else {
    popupEffStar->_Init(broken.indexBreakthrough > kGoldenSteps, false, icon);
  }
}

// Due while the first hero is still at level 0 and the recruit is locked. The size is tested
// before the table is indexed, so a short table gives false.
bool FormHero::IsTutorialDue() {
  if (Prefs().GetInt(KeyData::keyTutorialUpgrade) != 0 || IsForReview()) return false;
  const auto& table = DataCache::arrCharData;
  return table.size() > kTutorialRecruit && table[kTutorialFirstHero].level == 0 && !table[kTutorialRecruit].isUnlock;
}

void FormHero::CheckTutorial() {
  if (Prefs().GetInt(KeyData::keyTutorialUpgrade) != 0 || IsForReview()) return;
  FormTutorialUpgrade* tutorial = Menu().formTutorialUpgrade.Get();
  // Without its screen the lesson cannot be offered, so it is not marked as given.
  if (!tutorial) return;
  if (IsTutorialDue()) {
    tutorial->Open();
    if (tutorial->objBtnHero) tutorial->objBtnHero->SetActive(false);
  }
  // Set even when the lesson was not due, so a player who is already past its start is not offered
  // it later.
  Prefs().SetInt(KeyData::keyTutorialUpgrade, 1);
}

// Gives the tutorial only while it runs and stands at exactly this step, otherwise null, so
// callers can use the result as their condition.
FormTutorialUpgrade* FormHero::TutorialAt(int step) {
  MenuManager* menu = MenuManager::Instance();
  FormTutorialUpgrade* tutorial = menu ? menu->formTutorialUpgrade.Get() : nullptr;
  return tutorial && tutorial->isTutorial && tutorial->indexTut == step ? tutorial : nullptr;
}

// Returns the power factor at the rank's last breakthrough step, not the number of steps; a rank
// with no soul price gives 0.
float FormHero::GetLimitBreakthrough(RankID rank) {
  const DataPriceSoulRank* souls = Tables::Ingame().SoulPriceOf(rank);
  return souls ? Tables::Ingame().BreakThroughAt(souls->limitBreakThrough).factorBP : 0;
}

}  // namespace brawlora
