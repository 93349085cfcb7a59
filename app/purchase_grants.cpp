/*
 * Turns a completed purchase into what the player receives. `GrantPurchase`, which `StartGame`
 * installs as the `Links().grantPurchase` hook, works out which scene is loaded and walks a
 * constant table from the top until `Covers` accepts a row. `Run` then calls that row's handler
 * and sends its report in the order the row asks for. The handlers hold no state: they reach the
 * screen through the loaded scene's manager and let it do the granting. Row order therefore
 * carries meaning, and a row's functions may only use the manager of the row's own scene.
 */
#include "app/purchase_grants.h"

#include <array>
#include <string_view>

#include "battle/match/game_manager.h"
#include "engine/core/log.h"
#include "foundation/platform/cc_interface.h"
#include "foundation/player/variable_system.h"
#include "menus/daily_deals/form_daily_deals.h"
#include "menus/flash_sale/form_flash_sale.h"
#include "menus/flash_sale/form_flash_sale_review.h"
#include "menus/menu_manager.h"
#include "menus/rewards/form_battle_pass.h"
#include "menus/rewards/form_dragon_member_human.h"
#include "menus/shop/form_shop.h"
#include "menus/shop/ui_pack.h"
#include "menus/subscription/data_subcription.h"
#include "modes/ape_planet/form_ape_planet.h"
#include "modes/ape_planet/popup_play_ape_planet.h"
#include "modes/daily_challenge/form_result_challenge_daily.h"
#include "modes/daily_challenge/popup_daily_challenge.h"
#include "modes/heroes/form_hero.h"
#include "modes/pvp/form_pack_vip_pvp.h"
#include "modes/results/form_lose.h"
#include "modes/results/form_win.h"
#include "modes/souls/form_shop_special.h"
#include "modes/souls/form_soul_manager.h"
#include "modes/tower/form_tower_mode.h"

namespace brawlora {
namespace {

using enum IAP_Product;

enum class Where : std::uint8_t { Menu, Battle };
/// Whether the report goes out before the handler runs or after it.
enum class Report : std::uint8_t { None, First, After };

/// Products from `first` to `last` bought in `scene`, when `when` holds (always, if it is null). A null `grant` grants
/// nothing; an empty `tag` sends no report.
struct GrantRow {
  // Both ends are inclusive and compared by enum value, so a row for one product names it twice. A
  // product inserted into the enum between two ends joins that row's range.
  IAP_Product first;
  IAP_Product last;
  Where scene;
  // Asked only once the scene and the product range have matched, so it may call `Menu()` or
  // `Battle()` according to `scene`.
  bool (*when)();
  // A plain function pointer, which keeps the table `constexpr`: a lambda here can't capture, and
  // a handler that needs the product has to fetch it through `Bought()`.
  void (*grant)();
  std::string_view tag;
  Report report;
};

// Dereferences without a check. That holds because `GrantPurchase` has seen the manager exist
// before any row of its scene is tried; the same goes for `Battle()`.
MenuManager& Menu() { return *MenuManager::Instance(); }
GameManager& Battle() { return *GameManager::Instance(); }

// A form the scene never created counts as closed, so a condition built on this falls through to
// the next row.
template <class Form>
bool Opened(const Ref<Form>& form) {
  return form && form->isOpened;
}

/// Calls `handler` on the screen, if the scene has one.
template <class Form>
void On(const Ref<Form>& form, void (Form::*handler)()) {
  // Only handlers without parameters fit here, which is why the coin shops, whose handler takes
  // the product, are called by hand below.
  if (Form* screen = form.Get()) (screen->*handler)();
}

// The popup belongs to the ape planet form and not to the manager, so both links are checked, the
// form here and the popup in `On`.
void ApePlayPopup() {
  if (FormApePlanet* ape = Menu().formApePlanet.Get()) On(ape->popupPlay, &PopupPlayApePlanet::OnPurchaseSuccessful);
}
void DailyChallengeEntry() { On(Menu().popupDaillyChallenge, &PopupDaillyChallenge::OnSuccessIAP); }
void DailyChallengeRetry() { On(Battle().formResultChallenge, &FormResultChallengeDaily::OnCallbackSuccessBuyIAP); }
void Revive() { On(Battle().formSaveMe, &FormSaveMe::OnCallbackIAPSuccess); }

// Serves as a row's whole condition and also as half of the narrower ones that add a game mode;
// those rows must stay above the row that uses it alone.
bool ReviveOpen() { return Opened(Battle().formSaveMe); }

// Handlers receive no argument, so the product is read back from `CC_Interface`. Without that
// object the answer is `None`.
IAP_Product Bought() { return CC_Interface::current ? CC_Interface::current->iap_Product : IAP_Product::None; }
void CoinsInTheMenu() {
  if (FormShop* shop = Menu().formShop.Get()) shop->PurchaseSuccessful(Bought());
}
void CoinsInBattle() {
  if (FormShop* shop = Battle().formShop.Get()) shop->PurchaseSuccessful(Bought());
}
/// The pack on show in the presentation's own list.
void PackBought() { On(IsForReview() ? Menu().formPackHuman : Menu().formPack, &UIPack::BuySuccessful); }
void ReviewSaleBought() { On(Menu().formFlashSaleReview, &FormFlashSaleReview::PurchaseSuccessful); }
// The subscription is reached through its own static instance, not through a scene's manager, so
// the menu row and the battle row can share this handler.
void Subscribed() { On(DataSubcription::instance, &DataSubcription::OnPurchaseSuccessful); }
void DealBought() {
  if (FormSoulManager* souls = Menu().formSoulManager.Get())
    On(souls->formDailyDeals, &FormDailyDeals::OnPurchaseSuccess);
}
/// Product numbers between the last product and `None`, which the packs' table may use.
constexpr auto kFirstSpare = static_cast<IAP_Product>(53);
// The range includes both ends: product number 60 bought in the menu goes to `PackBought`.
constexpr auto kLastSpare = static_cast<IAP_Product>(98);

// First match wins, so within a product the narrower conditions come first.
constexpr std::array kGrantTable{
    GrantRow{brw_coin1, brw_coin10, Where::Menu, nullptr, CoinsInTheMenu, "iapshop", Report::First},
    GrantRow{brw_coin1, brw_coin10, Where::Battle, nullptr, CoinsInBattle, "iapshop", Report::First},
    GrantRow{brw_doublecoin, brw_doublecoin, Where::Menu, nullptr, PackBought, "iappack", Report::First},
    GrantRow{brw_starterpack, brw_fullpowerpack, Where::Menu, nullptr, PackBought, "iappack", Report::First},
    GrantRow{brw_removeads, brw_noel, Where::Menu, nullptr, PackBought, "iappack", Report::First},
    GrantRow{kFirstSpare, kLastSpare, Where::Menu, nullptr, PackBought, "iappack", Report::First},
    GrantRow{brw_doublecoin, brw_doublecoin, Where::Battle, nullptr,
             [] { On(Battle().formWin, &FormWin::CallbackIAPDoubleCoin); }, "iapdoublecoinendgame", Report::First},
    GrantRow{brw_vippack, brw_vippack, Where::Menu, nullptr,
             [] { On(Menu().formPackVip, &FormPackVipPvp::CallbackSuccessBuyVip); }, "iapvippvp", Report::First},
    GrantRow{brw_vippack, brw_vippack, Where::Battle, nullptr, nullptr, "iapvippvp", Report::First},
    GrantRow{brw_dailychallenge, brw_dailychallenge, Where::Menu, nullptr, DailyChallengeEntry, "iapdailychallenge",
             Report::After},
    GrantRow{brw_dailychallenge, brw_dailychallenge, Where::Battle, nullptr, DailyChallengeRetry, "iapdailychallenge",
             Report::After},
    GrantRow{brw_reborndailychallenge, brw_reborndailychallenge, Where::Battle, nullptr, Revive, "iaprebornchallenge",
             Report::After},
    GrantRow{brw_soulpack1, brw_soulpack8, Where::Menu, nullptr, DealBought, "iapsoulpack", Report::First},
    GrantRow{brw_soulpack1, brw_soulpack8, Where::Battle, nullptr,
             [] { On(Battle().formShopSpecial, &FormShopSpecial::PurchaseSuccess); }, "iapsoulpack", Report::First},

    // The paid extra chance is sold by several screens; the one that is open takes it.
    GrantRow{brw_challengechance1, brw_challengechance2, Where::Menu, [] { return Opened(Menu().formTowerMode); },
             [] { On(Menu().formTowerMode, &FormTowerMode::OnJoinPlay); }, "iapjoinpowermode", Report::After},
    GrantRow{brw_challengechance1,
             brw_challengechance2,
             Where::Menu,
             [] { return Opened(Menu().formApePlanet); },
             ApePlayPopup,
             {},
             Report::None},
    GrantRow{brw_challengechance1, brw_challengechance2, Where::Menu, nullptr, DailyChallengeEntry, {}, Report::None},
    GrantRow{brw_challengechance1, brw_challengechance2, Where::Battle,
             [] { return IsForReview() || Opened(Battle().formResultChallenge); }, DailyChallengeRetry,
             "iapdailychallenge", Report::After},
    GrantRow{brw_challengechance1, brw_challengechance2, Where::Battle,
             [] { return ReviveOpen() && VariableSystem::gameMode == GameMode::Challenge; }, Revive,
             "iaprebornchallenge", Report::After},
    GrantRow{brw_challengechance1, brw_challengechance2, Where::Battle,
             [] { return ReviveOpen() && VariableSystem::gameMode == GameMode::PowerChallenge; }, Revive,
             "iaprebornpowerchallenge", Report::After},
    GrantRow{brw_challengechance1, brw_challengechance2, Where::Battle, ReviveOpen, Revive, {}, Report::None},

    GrantRow{brw_rebornpowerchallenge, brw_rebornpowerchallenge, Where::Battle, nullptr, Revive,
             "iaprebornpowerchallenge", Report::After},
    GrantRow{brw_dragonmember, brw_dragonmember, Where::Menu, [] { return Opened(Menu().formBattlePass); },
             [] { On(Menu().formBattlePass, &FormBattlePass::PurchaseSuccess); }, "iapbuybattlepass", Report::After},
    GrantRow{brw_dragonmember, brw_dragonmember, Where::Menu, nullptr,
             [] { On(Menu().formDragonMemberHuman, &FormDragonMemberHuman::CallbackSuccess); }, "iapbuybattlepass",
             Report::After},
    GrantRow{brw_ranka_char, brw_rankbe_char, Where::Menu, [] { return !IsForReview(); },
             [] { On(Menu().formHero, &FormHero::OnPurchaseSuccessfull); }, "iapbuyheroinshop", Report::First},
    // The review presentation sells its heroes on its own flash sale, at either price.
    GrantRow{brw_ranka_char, brw_rankbe_char, Where::Menu, nullptr, ReviewSaleBought, {}, Report::None},
    GrantRow{brw_ranka_char_sale, brw_rankbe_char_sale, Where::Menu, IsForReview, ReviewSaleBought, {}, Report::None},
    GrantRow{brw_ranka_char_sale, brw_rankbe_char_sale, Where::Menu, nullptr,
             [] { On(Menu().formFlashSale, &FormFlashSale::OnPurchaseSuccessful); }, "iapbuyheroflashsale",
             Report::First},
    GrantRow{brw_vipweekly, brw_vipweekly, Where::Menu, nullptr, Subscribed, "registerSub", Report::First},
    GrantRow{brw_vipweekly, brw_vipweekly, Where::Battle, nullptr, Subscribed, "registerSub", Report::First},
    GrantRow{brw_fightapeplanet, brw_fightapeplanet, Where::Menu, nullptr, ApePlayPopup, "iapbuyturnpayape",
             Report::First},
};

// The scene is compared first and `when` is called last, which keeps a menu condition from running
// in battle, where `Menu()` would dereference null. Example: `brw_challengechance1` bought in the
// menu with the tower closed and the ape planet open fails the tower row's condition, then matches
// the next row and runs `ApePlayPopup`.
bool Covers(const GrantRow& row, IAP_Product product, Where scene) {
  return row.scene == scene && row.first <= product && product <= row.last && (!row.when || row.when());
}

void Run(const GrantRow& row) {
  // `LevelMax` is read when the lambda runs, so a `Report::After` row sends the level as it stands
  // once the handler has returned.
  const auto report = [&row] {
    if (!row.tag.empty() && CC_Interface::current) CC_Interface::current->LogIAP(row.tag, VariableSystem::LevelMax);
  };
  if (row.report == Report::First) report();
  // Null for `brw_vippack` in battle, a row that only reports.
  if (row.grant) row.grant();
  if (row.report == Report::After) report();
}

}  // namespace

void GrantPurchase(IAP_Product product) {
  // The menu wins if both managers exist, so a purchase is never matched against the rows of two
  // scenes.
  const bool menu = MenuManager::Instance() != nullptr;
  // With neither manager present no condition or handler may run, since they would dereference
  // null.
  if (menu || GameManager::Instance()) {
    const Where scene = menu ? Where::Menu : Where::Battle;
    for (const GrantRow& row : kGrantTable) {
      if (!Covers(row, product, scene)) continue;
      Run(row);
      // Stops at one grant per purchase. With the battle pass open, `brw_dragonmember` matches
      // both of its menu rows, and going on would run the second handler too and report twice.
      break;
    }
  }
  Log::Info("Purchase success");
}

}  // namespace brawlora
