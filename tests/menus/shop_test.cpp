// The coin shop and the offer packs, bought by touches through the stand-in store's sheet, and their grants.
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/match/game_manager.h"
#include "engine/engine.h"
#include "engine/scene/game_object.h"
#include "engine/services/store.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "foundation/core/utils.h"
#include "foundation/platform/cc_interface.h"
#include "foundation/platform/links.h"
#include "foundation/platform/presentation.h"
#include "foundation/player/data_cache.h"
#include "foundation/player/variable_system.h"
#include "menus/main/form_menu.h"
#include "menus/menu_manager.h"
#include "menus/popups/popup_get_coin.h"
#include "menus/popups/popup_gift_pack.h"
#include "menus/popups/popup_no_coin.h"
#include "menus/rewards/form_dragon_member_human.h"
#include "menus/rewards/form_free_coin.h"
#include "menus/shop/count_down_times.h"
#include "menus/shop/form_select_pack.h"
#include "menus/shop/form_shop.h"
#include "menus/shop/localize_price.h"
#include "menus/shop/shop_tables.h"
#include "menus/shop/ui_pack.h"
#include "menus/subscription/data_subcription.h"
#include "modes/souls/form_soul_manager.h"
#include "modes/tower/form_tower_mode.h"
#include "online/store/cc_iap.h"
#include "tests/support/play_test.h"
#include "tests/support/table_faults.h"

namespace brawlora {
namespace {

// Holds its own copies of the two texts, so an entry outlives the ResourceFlow it was made from.
// The defaulted equality lets a test compare the whole vector at once: an extra entry, another
// order or another amount all fail the comparison.
struct Flow {
  std::string flow, item;
  int amount = 0;
  bool operator==(const Flow&) const = default;
};

/// From the main menu, by the offers' list, to the first pack's offer.
constexpr const char* kToTheStarterPack = R"(tap FormMenu/_OnClickPack
                                             until FormSelectPack
                                             wait 0.6
                                             tap FormSelectPack/_OnClickPack:1
                                             until UIPack
                                             wait 0.6)";

// The fixture by itself only sets options. flows and granted stay empty until StartOnMenu has put
// its handlers in, so a test that starts the game another way has to install its own handler or
// rely on the game's.
class Shop : public PlayTest {
 protected:
  // The 1000 coins are the base of the balance checks below, which expect 1000 plus whatever was
  // paid. A test that needs more options adds them before its first Play.
  Shop() { options.set = {"keyTutorialInGame=int:1", "keyTutorialUpgrade=int:1", "Coins=int:1000"}; }

  // Looks the menu up again on each call, because a restart or a battle does away with the earlier
  // one. In a battle the instance is null, so nothing here may call this while a fight is on.
  static MenuManager& Menu() { return *MenuManager::Instance(); }

  /// On the menu, with the coin flows noted and each product handed to the screen that sells it, as the purchase
  /// grant does.
  void StartOnMenu() {
    Play("until FormMenu\nwait 1");
    // Keeps each flow in the order it was logged, which makes a coin payment logged twice visible
    // as a second entry.
    Links().logResource = [this](const ResourceFlow& flow) {
      flows.push_back({std::string(flow.flowType), std::string(flow.itemType), flow.amount});
    };
    // Takes the place of the game's own purchase grant. The product is noted before it is handed
    // on, so granted shows what the store delivered even when no form takes it up.
    Links().grantPurchase = [this](IAP_Product product) {
      granted.push_back(product);
      const int id = static_cast<int>(product);
      // Relies on the order of the IAP_Product values: those up to brw_coin10 go to the coin shop,
      // later ones to a pack form. A new coin bundle placed after brw_coin10 would wrongly land in
      // the pack form.
      if (id <= static_cast<int>(IAP_Product::brw_coin10)) return Menu().formShop->PurchaseSuccessful(product);
      // The presentation is asked at the moment of purchase, not when the handler is installed, so
      // a test may switch to the review one after StartOnMenu. The pack form must have been given
      // its pack by then, since BuySuccessful is not told the product.
      if (UIPack* pack = (IsForReview() ? Menu().formPackHuman : Menu().formPack).Get()) pack->BuySuccessful();
    };
  }

  // The flag changes first and the hero data is fetched after it, so that the fetch already runs
  // under the new presentation.
  void Review(bool on) {
    CC_Interface::current->isForReview = on;
    DataCache::GetDataChar();
  }

  // Gives the screen's texts as one dump to search in. A match proves that the text is shown
  // somewhere, not which label shows it.
  std::string Texts() { return Play("screen")["texts"].Dump(); }

  std::vector<Flow> flows;
  std::vector<IAP_Product> granted;
};

// Cancels and then pays for the same bundle in one visit to the shop, so the single grant and the
// single flow at the end also prove that the cancelled attempt left nothing behind to be paid
// later.
TEST_F(Shop, ACoinBundleBoughtByTouchesPaysItsCoinsOnceAndACancelledOneNothing) {
  StartOnMenu();
  // Entry, button and product count differently: arrCoins[2] is sold by the button with argument
  // 2, and its product is brw_coin3.
  const int coins = Menu().formShop->arrCoins[2];
  Play(R"(tap FormMenu/_OnClickShop
          until FormShop
          wait 0.6)");
  CancelAtTheStore("FormShop/_IapItems:2");
  Play("wait 0.3");
  EXPECT_TRUE(granted.empty());
  EXPECT_EQ(VariableSystem::Coins.Get(), 1000);
  PayAtTheStore("FormShop/_IapItems:2");
  Play("wait 0.8");
  EXPECT_EQ(granted, std::vector<IAP_Product>{IAP_Product::brw_coin3});
  EXPECT_EQ(VariableSystem::Coins.Get(), 1000 + coins);
  EXPECT_EQ(flows, (std::vector<Flow>{{"source", "buyiapcoins", coins}}));
  EXPECT_TRUE(Menu().formPopupGetCoin->isOpened);
  const std::string texts = Texts();
  // The popup writes the amount with a plus sign, which tells it apart from the same amount on the
  // bundle's card.
  EXPECT_NE(texts.find("+" + Utils::formatStringWithDot(coins)), std::string::npos) << texts;
  // The shop's own balance follows.
  EXPECT_NE(texts.find(Utils::formatStringWithDot(1000 + coins)), std::string::npos) << texts;
}

TEST_F(Shop, AmountsAreGroupedByThreesAndPricesAreTheStores) {
  StartOnMenu();
  // Set before the shop opens, so that the opening draws it. 1500000 has two places for a dot,
  // 1.500.000, which one group of thousands alone would not test. Entry 9 belongs to brw_coin10.
  Menu().formShop->arrCoins[9] = 1500000;
  Play("tap FormMenu/_OnClickShop\nuntil FormShop\nwait 0.6");
  const std::string texts = Texts();
  EXPECT_NE(texts.find("1.500.000"), std::string::npos) << texts;
  EXPECT_NE(texts.find(CC_IAP::current->Localized("brw_coin10")), std::string::npos) << texts;
  // The catalogue's own prices start with a bare dollar sign, so the US in front shows that the
  // text came from the store.
  EXPECT_EQ(CC_IAP::current->Localized("brw_coin10").substr(0, 3), "US$") << "the store's own text";
}

TEST_F(Shop, InAFightTheCoinShopPaysThroughTheBattlesPopup) {
  Play("until FormMenu\nwait 1\nbattle story level=1\nuntil melee 10");
  GameManager& game = *GameManager::Instance();
  // StartOnMenu is not used here because its handler would look for the menu, which a battle does
  // not have. This one sends the product to the battle's own shop instead.
  Links().grantPurchase = [&game](IAP_Product product) { game.formShop->PurchaseSuccessful(product); };
  game.formShop->Open();
  Play("until FormShop/_IapItems:0 2");
  PayAtTheStore("FormShop/_IapItems:0");
  Play("wait 0.8");
  EXPECT_EQ(VariableSystem::Coins.Get(), 1000 + game.formShop->arrCoins[0]);
  // The battle reports the coins in popupGetGift, where the menu uses formPopupGetCoin.
  EXPECT_TRUE(game.popupGetGift->isOpened);
}

TEST_F(Shop, TheNotEnoughCoinsPopupLeadsToTheShop) {
  StartOnMenu();
  Menu().formPopupNoCoin->Open();
  Play("wait 0.6\ntap PopupNoCoin/_OnClickGoShop\nuntil FormShop 2");
}

// Every way on lies on the popup's frame, in both popups: only the close mark may sit across its edge.
TEST_F(Shop, TheNotEnoughPopupsKeepTheirWaysOnTheFrame) {
  StartOnMenu();
  for (PopupNoCoin* popup : {Menu().formPopupNoCoin.Get(), Menu().popupNotEnoughSoul.Get()}) {
    popup->Open();
    Play("wait 0.6");
    int ways = 0;
    for (Button* button : popup->Owner().GetAllInChildren<Button>()) {
      // The climb starts at the parent, so a button cannot be taken for its own frame. The first
      // ancestor that takes touches counts as the frame.
      GameObject* frame = button->Owner().Parent();
      while (frame && !Widget::Of(*frame).takesTouches) frame = frame->Parent();
      // The backdrop that closes the popup lies on no frame, and the close mark is pinned across the edge.
      if (!frame || Widget::Of(button->Owner()).Rules().pin) continue;
      const Rect way = Widget::Of(button->Owner()).WorldRect();
      const Rect around = Widget::Of(*frame).WorldRect();
      // Both are upright rectangles, so holding the lowest and the highest corner means holding
      // the whole button.
      EXPECT_TRUE(around.Contains(way.min) && around.Contains(way.max)) << button->FullName();
      ++ways;
    }
    // Buttons without a frame and pinned ones are skipped above, so without this count the test
    // would pass even if every button had been skipped.
    EXPECT_GE(ways, 3);
    // The first popup has to be gone before the next opens, so that each is measured alone.
    popup->Close();
    Play("wait 0.6");
  }
}

// Each way on from a refused price, from the coins' popup and from the souls', leads to its screen.
TEST_F(Shop, TheNotEnoughPopupsLeadToWhereMoreIsToBeHad) {
  StartOnMenu();
  const struct {
    PopupNoCoin* popup;
    const char* way;
    const char* screen;
  } ways[] = {
      {Menu().formPopupNoCoin.Get(), "_OnClickGoFree", "FormFreeCoin"},
      {Menu().formPopupNoCoin.Get(), "_OnClickPlayMode", "FormTowerMode"},
      {Menu().popupNotEnoughSoul.Get(), "_OnClickSoulManager", "FormSoulManager"},
      {Menu().popupNotEnoughSoul.Get(), "_OnClickPlayMode", "FormTowerMode"},
  };
  // Both popups answer to the name PopupNoCoin in the script, which is why one command serves all
  // four rows. It is the popup opened just before that decides which one is touched.
  for (const auto& [popup, way, screen] : ways) {
    SCOPED_TRACE(way);
    // Set back in each round, because the second row leaves PowerChallenge behind. Without this
    // the fourth row's check would pass even if its button set no mode.
    VariableSystem::gameMode = GameMode::Story;
    popup->Open();
    Play(fmt::format("wait 0.6\ntap PopupNoCoin/{}\nuntil {} 2\nwait 0.6\nexpect open lacks PopupNoCoin", way, screen));
    // Compared as a string_view because screen is a plain pointer: == on it and a literal would
    // compare addresses, not letters.
    if (std::string_view(screen) == "FormTowerMode") {
      EXPECT_EQ(VariableSystem::gameMode, GameMode::PowerChallenge);
    }
    // Closes whichever screen the row led to, so that the next popup opens over the bare menu. The
    // casts give the three forms the one type that the list needs.
    for (FormBase* open :
         {static_cast<FormBase*>(Menu().formFreeCoin.Get()), static_cast<FormBase*>(Menu().formTowerMode.Get()),
          static_cast<FormBase*>(Menu().formSoulManager.Get())}) {
      if (open->isOpened) open->Close();
    }
    Play("wait 0.6");
  }
}

// A label that is given another product shows that one's price, even after it had the store's price of the first.
TEST_F(Shop, APriceLabelFollowsItsProductAndTakesTheStoresPriceOnceKnown) {
  // Starts the game without waiting for the menu. The store has told no prices at this point, so
  // the first text has to come from the catalogue.
  Game();
  GameObject& object = GameObject::Create("Price");
  Label& label = object.Add<Label>("", TextStyle{});
  LocalizePrice& price = LocalizePrice::On(label);
  price.Show(IAP_Product::brw_coin1);
  EXPECT_EQ(label.Text(), "$0.99") << "the catalogue's text before the store is ready";
  Play("until FormMenu\nwait 0.5");
  // The label keeps its text until it is shown again or given a product. Switching it off and on
  // makes it ask again, and now the store answers: $0.99 becomes US$0.99.
  object.SetActive(false);
  object.SetActive(true);
  EXPECT_EQ(label.Text(), "US$0.99") << "shown again once the store has told its prices";
  EXPECT_TRUE(price.isLocalized);
  // Here Show alone is enough, with no switching off and on. isLocalized is already true from the
  // first product and must not keep the second product's price from being fetched.
  price.Show(IAP_Product::brw_vipweekly);
  EXPECT_EQ(label.Text(), "US$4.99");
  price.Show(IAP_Product::None);
  EXPECT_EQ(label.Text(), "US$4.99") << "a product that the catalogue lacks keeps the text";
  object.Destroy();
}

// Follows one purchase through everything it touches: the product, the coins and their log, the
// hero in memory and in the store of saved data, the two keys, the popup and the list. The
// expected values are read from the table's row, so a change of the pack's content needs no change
// here.
TEST_F(Shop, TheStarterPackBoughtByTouchesGrantsItsRowAndLeavesTheList) {
  StartOnMenu();
  const GiftPack& row = ShopTables::Get().packs.rows[0];
  ASSERT_EQ(row.Type, PACK::StarterPack);
  ASSERT_FALSE(row.Gifts.empty());
  const HeroID hero = row.Gifts[0].idHero;
  // The hero has to start locked, or the unlocking checked after the purchase would prove nothing.
  ASSERT_FALSE(DataCache::arrCharData[static_cast<std::size_t>(hero)].isUnlock);
  Play(kToTheStarterPack);
  PayAtTheStore("UIPack/_BuyClick");
  Play("wait 0.8");
  EXPECT_EQ(granted, std::vector<IAP_Product>{IAP_Product::brw_starterpack});
  EXPECT_EQ(VariableSystem::Coins.Get(), 1000 + row.Coin);
  EXPECT_EQ(flows, (std::vector<Flow>{{"source", "buypack", row.Coin}}));
  EXPECT_TRUE(DataCache::arrCharData[static_cast<std::size_t>(hero)].isUnlock);
  EXPECT_EQ(DataCache::arrCharData[static_cast<std::size_t>(hero)].level, row.Gifts[0].levelHeroGift);
  // arrCharData is only the copy in memory; this asks whether the ownership was also written down.
  EXPECT_TRUE(DataCache::IsHeroOwned(hero)) << "stored";
  EXPECT_EQ(Prefs().GetInt("keyStarterPack"), 1);
  EXPECT_EQ(Prefs().GetInt("keyRestorePackStarter"), 1);
  EXPECT_TRUE(Menu().formGiftPack->isOpened);
  // arrPacks counts from 0 and the button's argument from 1, so the starter pack is entry 0 here
  // and _OnClickPack:1 in the script.
  EXPECT_FALSE(Menu().formSelectPack->arrPacks[0]->IsActiveSelf());
  EXPECT_TRUE(Menu().formSelectPack->arrPacks[1]->IsActiveSelf());
  Play("tap PopupGiftPack/_OnClickOk\nwait 0.8");
  // ErrorOf gives the script's failure as text. Anything but an empty text means that the button
  // could not be touched.
  EXPECT_NE(ErrorOf("tap FormSelectPack/_OnClickPack:1"), "") << "no longer offered";
}

// A gift never lowers a level, and unlocks a hero whatever its level; a pack without coins logs no coins.
TEST_F(Shop, GiftsRaiseLevelsOnlyAndFlagsNeedNoCoins) {
  StartOnMenu();
  UIPack& form = *Menu().formPack;
  // Init chooses the pack and fills gifts, so it has to come before BuySuccessful, which is called
  // here directly without the store.
  form.Init(PACK::BestValuePack);
  ASSERT_EQ(form.gifts.size(), 2u);
  // Copies, not references, because the later Init for another pack fills the same form anew.
  const GiftHero high = form.gifts[0], low = form.gifts[1];
  // One hero stands five levels above the gift, the other exactly at it. A gift of level 20 would
  // meet a hero of level 25, who has to stay at 25 and still be unlocked.
  DataCache::arrCharData[static_cast<std::size_t>(high.idHero)].level = high.levelHeroGift + 5;
  DataCache::arrCharData[static_cast<std::size_t>(low.idHero)].level = low.levelHeroGift;
  // Saves the altered levels, so that the stored heroes agree with those in memory when the grant
  // runs.
  DataCache::SaveDataChar();
  form.BuySuccessful();
  const CharacterData& kept = DataCache::arrCharData[static_cast<std::size_t>(high.idHero)];
  EXPECT_TRUE(kept.isUnlock);
  EXPECT_EQ(kept.level, high.levelHeroGift + 5);
  EXPECT_TRUE(DataCache::arrCharData[static_cast<std::size_t>(low.idHero)].isUnlock);

  // Drops whatever the first pack logged, so that an empty list at the end speaks for the second
  // pack alone.
  flows.clear();
  form.Init(PACK::DoubleCoinPack);
  const int coins = VariableSystem::Coins.Get();
  form.BuySuccessful();
  EXPECT_TRUE(VariableSystem::IsDoubleCoin);
  // The two flags are separate: doubled coins must not take the adverts away as well.
  EXPECT_FALSE(VariableSystem::IsRemoveAds);
  EXPECT_EQ(VariableSystem::Coins.Get(), coins);
  EXPECT_TRUE(flows.empty());
  EXPECT_EQ(Prefs().GetInt("keyDoubleCoinpack"), 1);
  EXPECT_TRUE(Menu().formGiftPack->isDoubleCoin);
}

TEST_F(Shop, WithEveryPackBoughtOnlyTheComingSoonNoteIsLeftAndTheHolidayPackStillSells) {
  StartOnMenu();
  FormSelectPack& list = *Menu().formSelectPack;
  list.Open();
  EXPECT_FALSE(list.arrPacks[11]->IsActiveSelf()) << "the holiday pack is never listed";
  EXPECT_FALSE(list.objTxtCommingSoon->IsActiveSelf());
  // Despite its name, ResetKeyPackBought marks a pack as bought. The loop runs over pack numbers 1
  // to 11, which are entries 0 to 10, and leaves the holiday pack unsold for the purchase below.
  for (int pack = 1; pack <= 11; ++pack) UIPack::ResetKeyPackBought(static_cast<PACK>(pack));
  // Marking the keys does not touch a list that is already open; _Init decides again which entries
  // to show.
  list._Init();
  EXPECT_TRUE(list.arrPacks[FormSelectPack::kSubscriptionEntry]->IsActiveSelf()) << "the subscription is still offered";
  EXPECT_FALSE(list.objTxtCommingSoon->IsActiveSelf());
  // Stands for a held subscription without a purchase: it ends 86400 seconds, one day, from now.
  // With that the last offer goes, and only then may the note appear.
  CC_IAP::current->subInformation = CC_IAP::SubInfor{.expireDate = VariableSystem::GetNow().AddSeconds(86400)};
  list._Init();
  Play("wait 0.6");
  for (const Ref<GameObject>& entry : list.arrPacks) EXPECT_FALSE(entry->IsActiveSelf());
  EXPECT_TRUE(list.objTxtCommingSoon->IsActiveSelf());

  // No entry of the list leads to this pack, so its form is opened directly.
  Menu().formPack->Init(PACK::NoelPack);
  Play("wait 0.6");
  PayAtTheStore("UIPack/_BuyClick");
  Play("wait 0.8");
  EXPECT_EQ(granted, std::vector<IAP_Product>{IAP_Product::brw_noel});
  EXPECT_EQ(Prefs().GetInt("keyNoelPack"), 1);
  EXPECT_TRUE(Menu().formGiftPack->isNoelPack);
}

TEST_F(Shop, TheReviewPresentationSellsItsOwnHeroesUnderItsOwnKeys) {
  StartOnMenu();
  Review(true);
  const GiftPack& row = ShopTables::Get().reviewPacks.rows[0];
  // In this presentation the hero's id is not the index into arrCharData and has to be converted.
  // Row 0 means that the hero has none, hence the check that follows.
  const int index = ConvertIdHeroHuman(row.Gifts[0].idHero);
  ASSERT_GT(index, 0);
  // The same script works in both presentations, because the review list and its pack form answer
  // to the same names as the normal ones.
  Play(kToTheStarterPack);
  PayAtTheStore("UIPack/_BuyClick");
  Play("wait 0.8");
  EXPECT_TRUE(Menu().formSelectPackHuman->isOpened);
  EXPECT_FALSE(Menu().formSelectPack->isOpened);
  EXPECT_EQ(Prefs().GetInt("keyStarterPackHuman"), 1);
  // The normal key has to stay 0, or a pack bought in one presentation would count as bought in
  // the other.
  EXPECT_EQ(Prefs().GetInt("keyStarterPack"), 0);
  EXPECT_TRUE(DataCache::arrCharData[static_cast<std::size_t>(index)].isUnlock);
  EXPECT_FALSE(Menu().formSelectPackHuman->arrPacks[0]->IsActiveSelf());
  // It also offers the membership, until that is bought.
  ASSERT_TRUE(Menu().formSelectPackHuman->objPackDragonMember->IsActiveSelf());
  // Reports the membership as bought without going through the store; the open list has to drop
  // the entry at once.
  Menu().formDragonMemberHuman->CallbackSuccess();
  EXPECT_FALSE(Menu().formSelectPackHuman->objPackDragonMember->IsActiveSelf());
  Review(false);
}

// The list also sells what other screens sell: the subscription in both presentations, and in the review one the VIP
// PvP pack. Each leaves the open list once it is held.
TEST_F(Shop, TheListsOtherOffersLeaveItOnceHeld) {
  // Leaves the game's own purchase grant in place. The handler of StartOnMenu would pass these two
  // products to the pack form, which does not sell them.
  Play("until FormMenu\nwait 1");
  // Goes from the menu to one entry of the list, pays on the screen it opens and waits for the
  // grant. The list stays open behind that screen, and the checks below depend on this.
  const auto buyFrom = [this](std::string_view entry, std::string_view buy) {
    Play(fmt::format(R"(tap FormMenu/_OnClickPack
                        until FormSelectPack
                        wait 0.6
                        tap FormSelectPack/{}
                        until {} 2)",
                     entry, buy));
    PayAtTheStore(buy);
    Play("wait 1");
  };
  FormSelectPack& list = *Menu().formSelectPack;
  buyFrom("_OnClickSub", "UISubcription/_SubClick");
  EXPECT_TRUE(DataSubcription::IsHeld());
  EXPECT_TRUE(list.isOpened);
  EXPECT_FALSE(list.arrPacks.back()->IsActiveSelf());
  EXPECT_FALSE(Menu().formSelectPackHuman->objPackVip) << "the normal list has no VIP entry";
  list.Close();
  // The first week's reward screen cannot be closed until the trial bonus has joined it, so the
  // touch has to wait.
  Play("wait 2\ntap FormGetRewardSub/Close\nwait 0.6");

  Review(true);
  FormSelectPack& review = *Menu().formSelectPackHuman;
  buyFrom("_OnClickVip", "FormPackVipPvp/_OnClickBuyVip");
  EXPECT_EQ(VariableSystem::IsVipPvp.Get(), 1);
  EXPECT_TRUE(review.isOpened);
  EXPECT_FALSE(review.objPackVip->IsActiveSelf());
  EXPECT_FALSE(review.arrPacks.back()->IsActiveSelf()) << "the subscription is held";
  Review(false);
}

// A row that the game could not honour stops it at load, naming the file and what is wrong.
TEST(ShopTable, RefusesRowsThatCannotBeGranted) {
  Engine run;
  // Each row gives a text of the table, the text put in its place and a word that the refusal has
  // to contain. Two rows replace the same hero and level, so each has to start from the unspoilt
  // table.
  ExpectRefused<ShopTables>("tables/shop.json", "shop.json",
                            {
                                {R"("coins": [10000,)", R"("coins": [0,)", "coins"},
                                {R"({"hero": 3, "level": 20})", R"({"hero": 3, "level": 9999})", "level"},
                                {R"("pack": "SpecialPack")", R"("pack": "StarterPack")", "out of order"},
                                {R"({"hero": 85, "level": 10})", R"({"hero": 3, "level": 10})", "review hero"},
                                {R"({"hero": 3, "level": 20})", R"({"hero": 5000, "level": 20})", "no hero"},
                                {R"("unit": "hours", "length": 24})", R"("unit": "weeks", "length": 24})", "unit"},
                            });
}

// The rows do not follow the ids: 86 gives 3 and 88 gives 2, so the conversion cannot be replaced
// by a subtraction. 84 and 96 lie just outside the range and, like 0 and -1, give 0.
TEST(ReviewHeroes, EachPackHeroHasItsRowAndOthersNone) {
  const std::vector<std::pair<HeroID, int>> rows{{85, 1},  {86, 3}, {87, 6},  {88, 2}, {89, 5},
                                                 {90, 4},  {91, 8}, {92, 10}, {93, 7}, {94, 9},
                                                 {95, 11}, {84, 0}, {96, 0},  {0, 0},  {-1, 0}};
  for (const auto& [hero, row] : rows) EXPECT_EQ(ConvertIdHeroHuman(hero), row) << hero;
}

// The limited time of a pack never runs out: when it ends, even while the game is closed, it starts again.
TEST_F(Shop, APacksCountdownStartsAgainWhenItEnds) {
  StartOnMenu();
  UIPack& form = *Menu().formPack;
  form.Init(PACK::StarterPack);
  Play("wait 0.6");
  const CountDownTimes& timers = *form.views[0]->countdown;
  // timeInitCountdown is in hours and the countdown in seconds: 24 hours would make 86400. The
  // tolerance of 2 seconds below covers the time that the script itself takes.
  const double length = 3600.0 * form.views[0]->timeInitCountdown;
  EXPECT_NEAR(timers.countDowns[0].countDownTime, length, 2);
  // Comes back one hour after the end. A countdown that took the lost hour off its new run would
  // show length - 3600, far outside the tolerance, so this proves a full fresh run.
  Game().Restart(length + 3600);
  Play("until FormMenu\nwait 1");
  // The restart has replaced the menu, so form and timers must not be used any more and everything
  // is looked up again.
  UIPack& again = *Menu().formPack;
  again.Init(PACK::StarterPack);
  Play("wait 0.6");
  const CountDown& entry = again.views[0]->countdown->countDowns[0];
  EXPECT_FALSE(entry.isDone);
  EXPECT_TRUE(entry.isRun);
  EXPECT_NEAR(entry.countDownTime, length, 2);
  EXPECT_TRUE(entry.txtCountDownTime->Owner().IsActiveSelf());
}

TEST_F(Shop, AnUnreadableEndTimeStartsAFreshRun) {
  // Has to be added before StartOnMenu starts the game, so that the unreadable text is already
  // stored when the pack first looks for its end time.
  options.set.push_back("keyCdTimePackSpecial=text:the 31st of never");
  StartOnMenu();
  UIPack& form = *Menu().formPack;
  form.Init(PACK::SpecialPack);
  Play("wait 0.6");
  const CountDown& entry = form.views[2]->countdown->countDowns[0];
  EXPECT_NEAR(entry.countDownTime, 3600.0 * form.views[2]->timeInitCountdown, 2);
  EXPECT_FALSE(entry.isDone);
  // The bad text must also be overwritten, or it would be met again at the next start and the
  // countdown would begin anew each time.
  EXPECT_NE(Prefs().GetString("keyCdTimePackSpecial"), "the 31st of never");
}

}  // namespace
}  // namespace brawlora
