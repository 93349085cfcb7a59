/*
 * Turns one prize value into its effects and its looks. Each method branches on `kind` and reads
 * just the fields that kind uses: `amount` for the two coin kinds, `soul` with `amount` for souls,
 * `hero` or `displayId` for a hero. Grant changes the player's data and Announce opens a popup;
 * neither calls the other, so a caller that wants both makes both calls. Where a hero id is looked
 * up, Exists is asked first.
 */
#include "menus/rewards/prize.h"

#include "foundation/core/utils.h"
#include "foundation/fighters/portrait.h"
#include "foundation/fighters/roster.h"
#include "foundation/platform/presentation.h"
#include "foundation/player/data_cache.h"
#include "foundation/player/variable_system.h"
#include "foundation/ui/kit.h"
#include "menus/menu_manager.h"
#include "menus/popups/popup_get_coin.h"
#include "menus/popups/popup_gift_hero.h"
#include "modes/souls/soul_tables.h"

namespace brawlora {

// Kinds other than Hero pass at once. A hero's id must index arrCharData: with 10 entries, 0 to 9
// pass, while -1 and 10 do not.
bool Prize::Exists() const { return kind != Kind::Hero || (hero >= 0 && hero < std::ssize(DataCache::arrCharData)); }

void Prize::Grant() const {
  switch (kind) {
    case Kind::Coins:
      VariableSystem::AddCoins(amount);
      break;
    case Kind::PvpCoins:
      VariableSystem::CoinPvp = VariableSystem::CoinPvp + amount;
      break;
    case Kind::Souls:
      if (soul != SoulsID::NOTHING) VariableSystem::AddSouls(soul, amount);
      break;
    case Kind::Hero:
      // An id outside the table is passed over silently, because the next line uses it as an
      // index.
      if (!Exists()) break;
      DataCache::arrCharData[static_cast<std::size_t>(hero)].isUnlock = true;
      DataCache::SaveDataChar(hero);
      break;
    case Kind::Nothing:
      break;
  }
}

void Prize::Announce() const {
  MenuManager* menu = MenuManager::Instance();
  if (!menu) return;
  switch (kind) {
    case Kind::Coins:
      menu->formPopupGetCoin->_Init(amount, 0);
      break;
    case Kind::PvpCoins:
      menu->popupGetCoinPvp->_Init(amount);
      break;
    case Kind::Souls:
      if (soul != SoulsID::NOTHING) menu->formPopupGetSoul->_Init(amount, ToIndex(soul));
      break;
    case Kind::Hero:
      menu->formGiftHero->Init(displayId);
      break;
    case Kind::Nothing:
      break;
  }
}

View Prize::Emblem(float size) const {
  switch (kind) {
    case Kind::PvpCoins:
      return kit::Icon("pvp_coin", size);
    case Kind::Souls:
      return kit::Icon(SoulPicture(soul), size);
    case Kind::Hero:
      // The table in use is the review presentation's humans while it is on.
      if (Exists()) {
        return FighterPortrait(size * 1.3f,
                               (IsForReview() ? Roster::Get().Human(hero) : Roster::Get().Hero(hero)).look);
      }
      return kit::Icon("hero", size);
    case Kind::Coins:
      // The tests run from the largest down: 2999 shows coins_2, 3000 shows coins_3 and 10000
      // shows coins_4.
      return kit::Icon(amount >= 10000 ? "coins_4" : amount >= 3000 ? "coins_3" : "coins_2", size);
    case Kind::Nothing:
      break;
  }
  return View().Size(size);
}

Color Prize::Accent() const {
  switch (kind) {
    case Kind::PvpCoins:
      return theme::kRed;
    case Kind::Souls:
      return theme::kViolet;
    case Kind::Hero:
      return theme::kGold;
    default:
      return theme::kBlue;
  }
}

std::string Prize::Title() const {
  if (kind == Kind::Hero) return Exists() ? Roster::Get().Hero(hero).name : std::string();
  return "+" + Core::Util::Utils::formatStringWithDot(amount);
}

}  // namespace brawlora
