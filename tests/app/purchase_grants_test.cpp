/*
 * Makes purchases in the running game from many situations and checks what each one changes and
 * what is reported. A table row pairs a script that reaches a scene with a function that opens
 * screens and a function that reads one number. The parameterized test reads that number, cancels
 * the store's sheet, buys again and confirms, expecting no change and then exactly the row's gain.
 * The fixture replaces the purchase report link, so reports collect in a list that is compared
 * whole. Two further tests walk the hero screen's own buttons and call the granting function
 * directly with numbers that no screen sells.
 */
#include <gtest/gtest.h>

#include "app/purchase_grants.h"
#include "battle/match/game_manager.h"
#include "engine/services/store.h"
#include "foundation/platform/cc_interface.h"
#include "foundation/platform/links.h"
#include "foundation/player/data_cache.h"
#include "foundation/player/variable_system.h"
#include "menus/daily_deals/form_daily_deals.h"
#include "menus/daily_deals/item_daily_deal.h"
#include "menus/flash_sale/form_flash_sale.h"
#include "menus/flash_sale/form_flash_sale_review.h"
#include "menus/flash_sale/item_flash_sale.h"
#include "menus/menu_manager.h"
#include "menus/rewards/form_battle_pass.h"
#include "menus/shop/form_shop.h"
#include "menus/shop/shop_tables.h"
#include "menus/shop/ui_pack.h"
#include "modes/ape_planet/data_ape_planet_mode.h"
#include "modes/ape_planet/form_ape_planet.h"
#include "modes/ape_planet/popup_play_ape_planet.h"
#include "modes/daily_challenge/daily_challenge_data.h"
#include "modes/daily_challenge/form_result_challenge_daily.h"
#include "modes/results/form_lose.h"
#include "modes/results/form_win.h"
#include "modes/souls/form_shop_special.h"
#include "modes/souls/form_soul_manager.h"
#include "modes/tower/form_tower_mode.h"
#include "tests/support/play_test.h"

namespace brawlora {
namespace {

using enum IAP_Product;

/// Sold for money, as "brw_rankl_char"; the hero screen's road brings it to the middle.
constexpr HeroID kSoldHero = 74;

// The roads end without a line break, so whoever appends another step has to begin it with one.
constexpr std::string_view kMenu = "until FormMenu\nwait 0.5";
// The tile number in the script is written out as text and must stay equal to kSoldHero, or the
// road would stop at one hero while the checks look at another.
constexpr std::string_view kHeroScreen = R"(until FormMenu
                                            tap FormMenu/_OnClickHero
                                            until FormHero
                                            tap FormHero/_OnClickTile:74
                                            wait 0.5)";

MenuManager& Menu() { return *MenuManager::Instance(); }
GameManager& Battle() { return *GameManager::Instance(); }

// Turns a yes or no into a number that a gain can be added to. A gain of 1 therefore needs the
// flag to be off beforehand: one already on reads 1 before and 1 after, where 2 would be expected.
double Flag(bool on) { return on ? 1 : 0; }
// The revive is recognised by the panel it brings up. A reference that is not set counts as not
// revived.
double Revived() {
  const Ref<GameObject>& ready = Battle().formSaveMe->objPnAreyouready;
  return Flag(ready && ready->IsActiveSelf());
}
// A retry shows as the free flag being cleared, so the flag must still be set when the first
// reading is taken.
double ChallengeRetried() { return Flag(!DailyChallengeData::IsFree); }
double ChallengeEntered() { return Flag(VariableSystem::gameMode == GameMode::Challenge); }
double ApeFightsBought() { return DataApePlanetMode::CountFightPay.Get(); }
double Member() { return Flag(VariableSystem::IsVipBattlePass); }

/// The first slot of the flash sale, not bought yet.
void OpenFlashSale() {
  FormFlashSale& sale = *Menu().formFlashSale;
  sale.Open();
  // A slot still marked as bought would read 1 before the purchase and leave no room for the gain.
  Prefs().SetBool(FormFlashSale::BoughtKey(0), false);
  // Chosen directly instead of by a tap. It has to be the slot whose key FlashSaleSold reads, here
  // 0 in both places.
  sale.itemCurrent = sale.arrItemFlashSale[0];
}
double FlashSaleSold() { return Flag(Prefs().GetBool(FormFlashSale::BoughtKey(0))); }
/// The review presentation's sale, with its first hero chosen.
void OpenReviewSale() {
  CC_Interface::current->isForReview = true;
  DataCache::GetDataChar();
  Menu().formFlashSaleReview->Open();
  // The same index that ReviewSaleSold uses to find the hero whose unlocking it reads.
  Menu().formFlashSaleReview->idItemSelected = 0;
}
double ReviewSaleSold() {
  const HeroID hero = Menu().formFlashSaleReview->arrItem.at(0)->IdHeroChecker;
  return Flag(DataCache::arrCharData.at(static_cast<std::size_t>(hero)).isUnlock);
}
void OpenReviewPack() {
  CC_Interface::current->isForReview = true;
  DataCache::GetDataChar();
  Menu().formPackHuman->Init(PACK::StarterPack);
}
FormDailyDeals& Deals() { return *Menu().formSoulManager->formDailyDeals; }
void OpenDailyDeals() {
  Menu().formSoulManager->Open();
  Menu().formSoulManager->OnSelectTab(FormSoulManager::kDailyDeals);
  // DealSouls measures the deal at index 1, so the selection has to point there too.
  Deals().idSelected = 1;
}
double DealSouls() {  // In packs of the deal's size.
  const ItemDailyDeal& deal = *Deals().arrItemsDeal[1];
  // Soul ids count from one less than the deal's number: idSoul 3 reads SoulsID 2. The division is
  // done in doubles so that a wrong amount is not rounded away. With 10 souls and a deal of 5, a
  // right grant goes from 2 to 3, while 6 souls would give 3.2.
  return double(VariableSystem::GetCountSouls(static_cast<SoulsID>(deal.idSoul - 1))) / deal.countItem;
}

// For rows whose road already ends where the purchase is made.
void Nothing() {}
void OpenRevive() { Battle().formSaveMe->Open(); }
void OpenApePlanet() { Menu().formApePlanet->Open(); }

/// A purchase made in one situation, what it should change there and by how much when it is granted once, and the
/// placement under which it should be reported (none when empty).
struct GrantCase {
  // Becomes the last part of the test's name, so it must be unique in the table and made of
  // letters and digits.
  std::string_view name;
  IAP_Product product;
  /// The steps that lead to the scene and the screen.
  std::string_view road;
  /// Opens the screens that the purchase is made from.
  void (*arrange)();
  // Read before buying, after cancelling and after confirming, so it must change nothing itself
  // and still work in whatever state the grant leaves. Being a plain function pointer, it accepts
  // only lambdas that capture nothing.
  double (*measure)();
  // The exact difference, where 0 means that nothing measured may change. Some rows weigh two
  // counters to show which one moved: the review starter pack counts its own key by ten and the
  // ordinary key by one, so 10 means only the first went up and 11 would mean both. The tower row
  // does the same with a weight of 100 against the ape planet's fights.
  double gain;
  std::string_view tag;
};

// clang-format off
const GrantCase kCases[] = {
    // From no coins, so that a bundle counts one.
    {"CoinsInTheMenusShop", brw_coin3, kMenu, [] { VariableSystem::Coins = 0; Menu().formShop->Open(); },
     [] { return double(VariableSystem::Coins.Get()) / ShopTables::Get().arrCoins[2]; }, 1, "iapshop"},
    {"CoinsInTheBattlesShop", brw_coin1, "battle story level=1",
     [] { VariableSystem::Coins = 0; Battle().formShop->Open(); },
     [] { return double(VariableSystem::Coins.Get()) / ShopTables::Get().arrCoins[0]; }, 1, "iapshop"},
    {"TheRemoveAdsPack", brw_removeads, kMenu, [] { Menu().formPack->Init(PACK::RemoveAdsPack); },
     [] { return Flag(VariableSystem::IsRemoveAds); }, 1, "iappack"},
    {"DoubleCoinsFromTheMenusPack", brw_doublecoin, kMenu, [] { Menu().formPack->Init(PACK::DoubleCoinPack); },
     [] { return Flag(VariableSystem::IsDoubleCoin); }, 1, "iappack"},
    {"TheHolidayPack", brw_noel, kMenu, [] { Menu().formPack->Init(PACK::NoelPack); },
     [] { return double(Prefs().GetInt("keyNoelPack")); }, 1, "iappack"},
    // The review presentation's packs are its own form's, under its own keys.
    {"APackInTheReviewPresentation", brw_starterpack, kMenu, OpenReviewPack,
     [] { return double(Prefs().GetInt("keyStarterPackHuman") * 10 + Prefs().GetInt("keyStarterPack")); }, 10,
     "iappack"},
    {"DoubleCoinsInTheReviewPresentation", brw_doublecoin, kMenu,
     [] { OpenReviewPack(); Menu().formPackHuman->Init(PACK::DoubleCoinPack); },
     [] { return Flag(VariableSystem::IsDoubleCoin); }, 1, "iappack"},
    {"DoubleCoinsOnTheWinScreen", brw_doublecoin, "battle story level=1", [] { Battle().formWin->EnsureBuilt(); },
     [] { return Flag(VariableSystem::IsDoubleCoin); }, 1, "iapdoublecoinendgame"},
    {"VipPackInTheMenu", brw_vippack, kMenu, Nothing, [] { return double(VariableSystem::IsVipPvp.Get()); }, 1,
     "iapvippvp"},
    {"VipPackInBattleIsOnlyReported", brw_vippack, "battle story level=1", Nothing,
     [] { return double(VariableSystem::IsVipPvp.Get()); }, 0, "iapvippvp"},
    {"DailyChallengeEntryInTheMenu", brw_dailychallenge, kMenu, Nothing, ChallengeEntered, 1, "iapdailychallenge"},
    {"DailyChallengeRetryInBattle", brw_dailychallenge, "battle challenge", Nothing, ChallengeRetried, 1,
     "iapdailychallenge"},
    {"DailyChallengeRevive", brw_reborndailychallenge, "battle challenge", OpenRevive, Revived, 1,
     "iaprebornchallenge"},
    {"SoulPackBetweenFloors", brw_soulpack3, "battle tower", [] { Battle().formShopSpecial->_Init(); },
     [] {  // In packs of the offer's size.
       // The kind of soul and the pack's size are asked of the shop at each reading, so two
       // readings compare only while its offer stays the same.
       const FormShopSpecial& shop = *Battle().formShopSpecial;
       return double(VariableSystem::GetCountSouls(shop.Tier())) / shop.SoulsPackAdd();
     }, 1, "iapsoulpack"},
    // The tower takes the extra chance even when the ape planet is open too.
    {"ChanceForTheTower", brw_challengechance1, kMenu,
     [] { OpenApePlanet(); Menu().formTowerMode->Open(); },
     [] { return VariableSystem::IndexJoinPowerMode.Get() * 100.0 + DataApePlanetMode::CountFightPay.Get(); }, 100,
     "iapjoinpowermode"},
    {"ChanceForTheApePlanet", brw_challengechance2, kMenu, OpenApePlanet, ApeFightsBought,
     PopupPlayApePlanet::kFightsBought, ""},
    {"ChanceForTheDailyChallenge", brw_challengechance2, kMenu, Nothing, ChallengeEntered, 1, ""},
    {"ChanceInBattleInTheReviewPresentation", brw_challengechance1, "battle story level=1 review=1", OpenRevive,
     ChallengeRetried, 1, "iapdailychallenge"},
    {"ChanceOnTheDailyChallengeResult", brw_challengechance1, "battle challenge",
     [] { Battle().formResultChallenge->Open(); }, ChallengeRetried, 1, "iapdailychallenge"},
    {"ChanceToReviveInTheDailyChallenge", brw_challengechance1, "battle challenge", OpenRevive, Revived, 1,
     "iaprebornchallenge"},
    {"ChanceToReviveInTheTower", brw_challengechance1, "battle tower", OpenRevive, Revived, 1,
     "iaprebornpowerchallenge"},
    {"ChanceToReviveInAStoryLevelIsNotReported", brw_challengechance1, "battle story level=1", OpenRevive, Revived, 1,
     ""},
    {"ChanceWithNoSellerOpenGrantsNothing", brw_challengechance1, "battle story level=1", Nothing, Revived, 0, ""},
    {"TowerRevive", brw_rebornpowerchallenge, "battle tower", OpenRevive, Revived, 1, "iaprebornpowerchallenge"},
    {"MembershipOnTheBattlePass", brw_dragonmember, kMenu, [] { Menu().formBattlePass->Open(); }, Member, 1,
     "iapbuybattlepass"},
    {"MembershipOnTheReviewOffer", brw_dragonmember, kMenu, Nothing, Member, 1, "iapbuybattlepass"},
    {"HeroOnTheHeroScreen", brw_rankl_char, kHeroScreen, Nothing,
     [] { return Flag(DataCache::arrCharData.at(kSoldHero).isUnlock); }, 1, "iapbuyheroinshop"},
    {"HeroOnTheFlashSale", brw_rankss_char_sale, kMenu, OpenFlashSale, FlashSaleSold, 1, "iapbuyheroflashsale"},
    {"SaleHeroInTheReviewPresentation", brw_ranka_char_sale, kMenu, OpenReviewSale, ReviewSaleSold, 1, ""},
    {"FullPriceHeroInTheReviewPresentation", brw_ranks_char, kMenu, OpenReviewSale, ReviewSaleSold, 1, ""},
    {"SoulDealInTheSoulBag", brw_soulpack2, kMenu, OpenDailyDeals, DealSouls, 1, "iapsoulpack"},
    // The week's trial bonus is paid by the subscription's handler alone.
    {"SubscriptionInTheMenu", brw_vipweekly, kMenu, Nothing, [] { return Flag(VariableSystem::IsSubcriptionTrialed); },
     1, "registerSub"},
    {"SubscriptionInBattle", brw_vipweekly, "battle story level=1", Nothing,
     [] { return Flag(VariableSystem::IsSubcriptionTrialed); }, 1, "registerSub"},
    {"ApePlanetFights", brw_fightapeplanet, kMenu, OpenApePlanet, ApeFightsBought, PopupPlayApePlanet::kFightsBought,
     "iapbuyturnpayape"},
};
// clang-format on

class PurchaseGrants : public PlayTest, public testing::WithParamInterface<GrantCase> {
 protected:
  /// A player past the first lessons; every report of a purchase is noted, and no house card interrupts.
  PurchaseGrants() {
    // Nothing in this constructor may call GetParam, because the TEST_F tests below share the
    // fixture and have no row.
    options.set = {"keyTutorialInGame=int:1", "keyTutorialUpgrade=int:1"};
    options.afterStart = [this] {
      Links().showInterstitial = [] {};
      // Keeps the product and the placement, joined by a space as in "brw_rankl_char
      // iapbuyheroinshop", and ignores the other two arguments.
      Links().logInApp = [this](std::string_view product, std::string_view, std::string_view where, int) {
        reports.push_back(fmt::format("{} {}", product, where));
      };
    };
  }

  // Only starts the purchase. The tests then answer the store's sheet, and that answer decides
  // whether anything is granted.
  static void Buy(IAP_Product product) { CC_Interface::current->PurchaseItem(product); }

  std::vector<std::string> reports;
};

// Cancelling comes first so that one scene serves both halves: as it must change nothing, the
// first reading is still the right starting point for the confirmed purchase.
TEST_P(PurchaseGrants, AConfirmedPurchaseIsGrantedOnceAndReportedAndACancelledOneGrantsNothing) {
  const GrantCase& row = GetParam();
  Play(std::string(row.road) + "\nwait 0.3");
  row.arrange();
  Play("wait 0.3");
  // Taken after arrange, since some rows reset there the very value they measure, such as the
  // coins or the sale's bought mark.
  const double before = row.measure();

  Buy(row.product);
  Play("until Store/cancel 2\ntap Store/cancel\nwait 0.3");
  EXPECT_EQ(row.measure(), before) << "cancelled";
  EXPECT_TRUE(reports.empty());

  Buy(row.product);
  Play("until Store/confirm 2\ntap Store/confirm\nwait 0.8");
  // An exact sum, so a bundle of coins granted twice would read 2 and fail against a gain of 1.
  EXPECT_EQ(row.measure(), before + row.gain) << "confirmed";
  // Either no report or exactly one, so a repeated report fails as well. The product is formatted
  // from the enum while the recorded one arrives as text, so both spellings must agree.
  const std::vector<std::string> expected =
      row.tag.empty() ? std::vector<std::string>{} : std::vector{fmt::format("{} {}", row.product, row.tag)};
  EXPECT_EQ(reports, expected);
}

INSTANTIATE_TEST_SUITE_P(EveryRow, PurchaseGrants, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<GrantCase>& info) { return std::string(info.param.name); });

// The player's own way there: the hero screen, the store's sheet, and the hero owned afterwards.
TEST_F(PurchaseGrants, AHeroBoughtForMoneyFromTheHeroScreenIsOwnedAfterTheStoreConfirms) {
  Play(std::string(kHeroScreen) + "\ntap FormHero/_OnClickUnlock\nuntil Store/confirm 2");
  // The sheet is open but unanswered here, so the hero must still be locked. This also shows that
  // the later unlocking comes from this purchase.
  EXPECT_FALSE(DataCache::arrCharData.at(kSoldHero).isUnlock);
  Play("tap Store/confirm\nwait 1\nexpect open lacks Store");
  EXPECT_TRUE(DataCache::arrCharData.at(kSoldHero).isUnlock);
  // The unlocking must also reach the saved values, where it is the text "True" under a key ending
  // in the hero's number.
  EXPECT_EQ(Prefs().GetString("Char_Unlock_74"), "True");
  EXPECT_EQ(reports, std::vector<std::string>{"brw_rankl_char iapbuyheroinshop"});
}

// No screen sells a spare product number or `None`: the first still goes to the pack on show, as a pack would, and
// the second to nobody.
TEST_F(PurchaseGrants, ASpareProductGoesToThePackOnShowAndNoneToNobody) {
  Play(std::string(kMenu));
  Menu().formPack->Init(PACK::RemoveAdsPack);
  Play("wait 0.3");
  // GrantPurchase is called without going through Buy, so the product's name is set by hand. The
  // report below carries this name, not the number 60.
  CC_Interface::current->productID = "brw_spare";
  GrantPurchase(static_cast<IAP_Product>(60));
  EXPECT_TRUE(VariableSystem::IsRemoveAds);
  EXPECT_EQ(reports, std::vector<std::string>{"brw_spare iappack"});

  // The first half left one report, which would spoil the check for none at the end.
  reports.clear();
  const int coins = VariableSystem::Coins.Get();
  Menu().formShop->Open();
  // A different pack from the first half, because the ads flag is already on and could not show a
  // second grant. With the shop open as well, a purchase that wrongly found a seller would show in
  // the coins or in this pack's key.
  Menu().formPack->Init(PACK::StarterPack);
  Play("wait 0.3");
  for (const IAP_Product nothing : {None, static_cast<IAP_Product>(120)}) GrantPurchase(nothing);
  EXPECT_EQ(VariableSystem::Coins.Get(), coins);
  EXPECT_EQ(Prefs().GetInt("keyStarterPack"), 0);
  EXPECT_TRUE(reports.empty());
}

}  // namespace
}  // namespace brawlora
