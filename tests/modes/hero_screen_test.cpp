#include "engine/core/math.h"
#include "engine/services/store.h"
#include "foundation/data/tables.h"
#include "foundation/fighters/roster.h"
#include "foundation/platform/cc_interface.h"
#include "foundation/player/data_cache.h"
#include "foundation/player/variable_system.h"
#include "menus/menu_manager.h"
#include "menus/popups/popup_no_coin.h"
#include "menus/system/form_loading.h"
#include "modes/heroes/form_hero.h"
#include "modes/heroes/hero_numbers.h"
#include "modes/heroes/skill_popups.h"
#include "online/store/cc_iap.h"
#include "tests/support/play_test.h"

namespace brawlora {
namespace {

class HeroScreen : public PlayTest {
 protected:
  HeroScreen() { options.set = {"keyTutorialInGame=int:1", "keyTutorialUpgrade=int:1"}; }

  static MenuManager& Menu() { return *MenuManager::Instance(); }
  static FormHero& Screen() { return *Menu().formHero; }

  /// Opens the screen from the main menu and brings a hero to the middle.
  void OpenOn(int hero) {
    Play(fmt::format(R"(until FormMenu
                        tap FormMenu/_OnClickHero
                        until FormHero
                        tap FormHero/_OnClickTile:{}
                        wait 0.5)",
                     hero));
    ASSERT_EQ(Screen().dataCharCurrent().id, hero);
  }

  static std::vector<std::string> Texts(const Json& screen) {
    std::vector<std::string> texts;
    for (const Json& text : screen["texts"].Items()) texts.push_back(text.AsString());
    return texts;
  }
  bool Shows(const std::string& text) {
    const auto texts = Texts(Play("screen"));
    return std::ranges::find(texts, text) != texts.end();
  }
};

TEST_F(HeroScreen, ANewPlayerRecruitsTheEighthHeroWithTheStartingCoins) {
  OpenOn(FormHero::kTutorialRecruit);
  const std::size_t roster = Tables::Heroes().listCharacterData.size();
  EXPECT_TRUE(Shows(fmt::format("1/{}", roster)));
  Play("tap FormHero/_OnClickUnlock\nwait 2");
  EXPECT_EQ(VariableSystem::Coins.Get(), 0);
  EXPECT_EQ(Prefs().GetString("Char_Unlock_7"), "True");
  EXPECT_TRUE(DataCache::arrCharData[7].isUnlock);
  EXPECT_TRUE(Shows(fmt::format("2/{}", roster)));
  // Owned now, so the level-up takes the place of the unlock.
  Play("until FormHero/_OnClickUpgrade 1");
}

TEST_F(HeroScreen, ALevelUpCostsItsPriceAndTheLevelIsKept) {
  options.set.push_back("Coins=int:1000");
  OpenOn(0);
  const int price = DataCache::arrCharData[0].coinUpgrade;
  Play("tap FormHero/_OnClickUpgrade\nwait 2");
  EXPECT_EQ(VariableSystem::Coins.Get(), 1000 - price);
  EXPECT_EQ(Prefs().GetInt("Char_Level_0"), 1);
  EXPECT_TRUE(Shows("1/30"));
  EXPECT_TRUE(Shows(fmt::format("{}", heroes::StatsOf(DataCache::arrCharData[0]).health)));
  Play("restart 1\nuntil FormMenu");
  EXPECT_EQ(DataCache::arrCharData[0].level, 1);
}

TEST_F(HeroScreen, TooFewCoinsOpenThePopupAndChangeNothing) {
  options.set.push_back("Coins=int:10");
  OpenOn(0);
  Play("tap FormHero/_OnClickUpgrade\nuntil PopupNoCoin 2");
  EXPECT_EQ(VariableSystem::Coins.Get(), 10);
  EXPECT_EQ(DataCache::arrCharData[0].level, 0);
  EXPECT_FALSE(Screen().objLstHero->IsActiveSelf());
  Play("tap PopupNoCoin/_OnClickClose\nwait 1");
  EXPECT_TRUE(Screen().objLstHero->IsActiveSelf());
  // A locked hero that costs more than the purse refuses the same way.
  Play("tap FormHero/_OnClickTile:1\nwait 0.5\ntap FormHero/_OnClickUnlock\nuntil PopupNoCoin 2");
  EXPECT_FALSE(DataCache::arrCharData[1].isUnlock);
}

struct RaisedSkills {
  /// The hero's level before, how many skills rise, and the skill level that they reach.
  int from, rows, skillLevel;
};

class SkillRows : public HeroScreen, public testing::WithParamInterface<RaisedSkills> {};

TEST_P(SkillRows, ALevelUpShowsEverySkillThatRoseAndOnlyThose) {
  const auto [from, rows, skillLevel] = GetParam();
  options.set.push_back("Coins=int:100000");
  options.set.push_back(fmt::format("Char_Level_0=int:{}", from));
  OpenOn(0);
  Play("tap FormHero/_OnClickUpgrade\nuntil PopupSkillUpgrade 1");
  const auto texts = Texts(Play("screen"));
  EXPECT_EQ(std::ranges::count(texts, fmt::format("Level {}", skillLevel - 1)), rows);
  EXPECT_EQ(std::ranges::count(texts, fmt::format("Level {}", skillLevel)), rows);
  Play("tap PopupSkillUpgrade/Close\nwait 1");
  EXPECT_TRUE(Screen().objLstHero->IsActiveSelf());
}

// Level 5 raises all four skills to their second level; level 14 the teleport alone, to its third.
INSTANTIATE_TEST_SUITE_P(HeroScreen, SkillRows, testing::Values(RaisedSkills{4, 4, 2}, RaisedSkills{13, 1, 3}));

TEST_F(HeroScreen, ALevelAtTheCapIsRefusedAndTheCapOffersABreakthrough) {
  options.set.push_back("Coins=int:100000");
  options.set.push_back("Char_Level_0=int:30");
  options.set.push_back("keySoul1=int:10");
  OpenOn(0);
  Play("until FormHero/_OnClickBreakThrough 1");
  Play("tap FormHero/_OnClickBreakThrough\nuntil PopupEffectStar 1");
  EXPECT_EQ(VariableSystem::GetCountSouls(SoulsID::Soul1), 0);
  EXPECT_EQ(Prefs().GetInt("Char_IndexBreakthrough_0"), 1);
  // The first step awakens the special skill, and waits for the player.
  Play("until PopupEffectStar/_OnClickOk 4\ntap PopupEffectStar/_OnClickOk\nwait 1");
  // Rank E takes one step: the level-up is back, greyed at the cap, and it does nothing.
  EXPECT_TRUE(Shows("MAX"));
  Screen()._OnClickUpgrade();
  EXPECT_EQ(VariableSystem::Coins.Get(), 100000);
  EXPECT_EQ(DataCache::arrCharData[0].level, 30);
}

TEST_F(HeroScreen, ALaterBreakthroughClosesByItself) {
  options.set.insert(options.set.end(), {"Char_Unlock_1=text:True", "Char_Level_1=int:45",
                                         "Char_IndexBreakthrough_1=int:1", "keySoul2=int:10"});
  OpenOn(1);
  Play("tap FormHero/_OnClickBreakThrough\nuntil PopupEffectStar 1\nwait 2.2");
  EXPECT_TRUE(Screen().popupEffStar->isOpened);
  EXPECT_FALSE(Screen().popupEffStar->IsClosing());
  // It starts closing 2.5 s after it opened, and the frame fades for a moment more.
  Play("wait 1.2");
  EXPECT_FALSE(Screen().popupEffStar->isOpened);
  EXPECT_EQ(DataCache::arrCharData[1].indexBreakthrough, 2);
  EXPECT_EQ(VariableSystem::GetCountSouls(SoulsID::Soul2), 0);
}

TEST_F(HeroScreen, TooFewSoulsForABreakthroughRefuse) {
  options.set.insert(options.set.end(), {"Char_Unlock_1=text:True", "Char_Level_1=int:45", "keySoul2=int:9"});
  OpenOn(1);
  Play("tap FormHero/_OnClickBreakThrough\nuntil PopupNoCoin 1");
  EXPECT_TRUE(Menu().popupNotEnoughSoul->isOpened);
  EXPECT_EQ(DataCache::arrCharData[1].indexBreakthrough, 0);
  EXPECT_EQ(VariableSystem::GetCountSouls(SoulsID::Soul2), 9);
}

TEST_F(HeroScreen, AHeroSoldForMoneyIsAskedOfTheStoreAndOwnedOnceItIsPaid) {
  constexpr HeroID kSoldHero = 74;
  OpenOn(kSoldHero);
  // Its price is the store's, and the hero beside it, sold for coins, does not show it.
  const std::string storePrice = CC_IAP::current->Localized("brw_rankl_char");
  EXPECT_TRUE(Shows(storePrice)) << storePrice;
  Play("tap FormHero/_OnClickTile:7\nwait 0.5");
  EXPECT_FALSE(Shows(storePrice));
  Play(fmt::format("tap FormHero/_OnClickTile:{}\nwait 0.5", kSoldHero));
  Play("tap FormHero/_OnClickUnlock\nwait 0.5");
  EXPECT_EQ(CC_Interface::current->productID, "brw_rankl_char");
  EXPECT_FALSE(DataCache::arrCharData[kSoldHero].isUnlock);
  // The store's grant names the hero shown.
  Screen().OnPurchaseSuccessfull();
  EXPECT_TRUE(DataCache::arrCharData[kSoldHero].isUnlock);
  EXPECT_EQ(Prefs().GetString("Char_Unlock_74"), "True");
}

TEST_F(HeroScreen, OnlyAnOwnedHeroRaisesTheStrongestBattlePower) {
  options.set.push_back("StrongestHeroBP=int:1");
  OpenOn(0);
  const int owned = VariableSystem::StrongestHeroBP.Get();
  EXPECT_EQ(owned, TruncateToInt(heroes::BasePower(DataCache::arrCharData[0])));
  // Hero 6 is far stronger, but not the player's.
  Play("tap FormHero/_OnClickTile:6\nwait 1");
  EXPECT_EQ(VariableSystem::StrongestHeroBP.Get(), owned);
  // Granted from elsewhere, as the battle pass does, which then refreshes the screen.
  Prefs().SetString("Char_Unlock_6", "True");
  DataCache::GetDataChar();
  Screen()._Init();
  Play("tap FormHero/_OnClickTile:5\nwait 0.5\ntap FormHero/_OnClickTile:6\nwait 1");
  const int strongest = VariableSystem::StrongestHeroBP.Get();
  EXPECT_EQ(strongest, TruncateToInt(heroes::BasePower(DataCache::arrCharData[6])));
  // Coming back to a weaker hero never lowers it.
  Play("tap FormHero/_OnClickTile:0\nwait 1.5");
  EXPECT_EQ(VariableSystem::StrongestHeroBP.Get(), strongest);
}

TEST_F(HeroScreen, TheUpgradeTutorialIsOfferedOnceFromTheHeroButton) {
  options.set = {"keyTutorialInGame=int:1"};
  Play("until FormMenu\ntap FormMenu/_OnClickHero\nuntil FormHero\nwait 0.2");
  EXPECT_EQ(Prefs().GetInt("keyTutorialUpgrade"), 0);
  Play("wait 0.5");
  EXPECT_EQ(Prefs().GetInt("keyTutorialUpgrade"), 1);
}

TEST_F(HeroScreen, TheUpgradeButtonOfAFightLeadsBackToTheHeroScreen) {
  Play("until FormMenu");
  VariableSystem::isOpenShopHeroFromGame = true;
  Menu().formLoading->_Init("Menu", 0);
  Play("until FormHero 5");
  EXPECT_FALSE(VariableSystem::isOpenShopHeroFromGame);
}

TEST_F(HeroScreen, TheReviewPresentationsTilesShowItsOwnHeroes) {
  Play("until FormMenu");
  CC_Interface::current->isForReview = true;
  DataCache::GetDataChar();
  OpenOn(1);
  EXPECT_TRUE(Shows(Roster::Get().Human(1).name)) << "the tile under the figure names the same hero";
  EXPECT_FALSE(Shows(Roster::Get().Hero(1).name)) << "no tile of the usual roster is left";
}

TEST_F(HeroScreen, TheSpecialSkillTellsWhatItDoesAndHowItIsUnlocked) {
  options.set.push_back("Char_IndexBreakthrough_0=int:1");
  OpenOn(0);
  Play("tap FormHero/_OnShowInforSkill\nuntil PopupInforSkill 1\nwait 0.5");
  const std::string words = Play("screen")["texts"].Dump();
  EXPECT_NE(words.find("Increases ATK by"), std::string::npos) << words;
  Play("tap PopupInforSkill/Close\nwait 0.6");
  // The effect is written in the stored language, with that language's own signs.
  Prefs().SetInt("keyLanguage", 2);
  Play("tap FormHero/_OnShowInforSkill\nuntil PopupInforSkill 1\nwait 0.5");
  const std::string japanese = Play("screen")["texts"].Dump();
  EXPECT_NE(japanese.find("％増加します。"), std::string::npos) << japanese;
  Play("tap PopupInforSkill/Close\nwait 0.6");
  Prefs().SetInt("keyLanguage", 0);
  // A hero that has not broken through is told how to awaken it.
  Prefs().SetInt("Char_IndexBreakthrough_0", 0);
  DataCache::GetDataChar();
  Screen().SetInforCharCurrent();
  Play("tap FormHero/_OnShowInforLockSkill\nuntil PopupTitleNotify 1");
}

TEST_F(HeroScreen, EveryScreenHasAWayBack) {
  OpenOn(0);
  Play("tap FormHero/_OnClickBack\nwait 1");
  EXPECT_FALSE(Screen().isOpened);
  EXPECT_FALSE(Game().Do("until FormHero 0.1")["ok"].AsBool());
}

}  // namespace
}  // namespace brawlora
