/*
 * Drives the battle pass from the main menu by scripted taps, and calls its handlers directly
 * where a tap would not get past the screen. Most tests seed a star count, open the pass, claim or
 * buy, and then compare coins and membership flags. Expected amounts are read from the reward
 * table, so new values there need no change here.
 */
#include <gtest/gtest.h>

#include "engine/services/store.h"
#include "engine/ui/label.h"
#include "foundation/platform/cc_interface.h"
#include "foundation/player/data_cache.h"
#include "foundation/player/variable_system.h"
#include "menus/main/form_menu.h"
#include "menus/menu_manager.h"
#include "menus/popups/popup_gift_hero.h"
#include "menus/rewards/form_battle_pass.h"
#include "menus/rewards/form_dragon_member_human.h"
#include "menus/rewards/reward_tables.h"
#include "menus/shop/form_select_pack.h"
#include "tests/support/play_test.h"

namespace brawlora {
namespace {

class BattlePass : public PlayTest {
 protected:
  BattlePass() { options.set = {"keyTutorialInGame=int:1"}; }

  // The star count is added to the start options, so this has to come before any other Play in a
  // test.
  void OpenPass(int stars) {
    options.set.push_back("keyStarCollect=int:" + std::to_string(stars));
    Play("until FormMenu\nwait 1\ntap FormMenu/_OnClickBattlePass\nuntil FormBattlePass\nwait 0.6");
  }
  static FormBattlePass& Pass() { return *MenuManager::Instance()->formBattlePass; }
  static const std::vector<BattlePassData>& Levels() { return RewardTables::Get().dataBattlePass; }
  /// Whether the gift's card can be tapped through: it is neither locked nor taken.
  bool Tappable(const std::string& button) { return ErrorOf("tap FormBattlePass/" + button).empty(); }
};

TEST(BattlePassTable, ThresholdsRiseFromOneToAtMostEveryStarOfTheStory) {
  const std::vector<BattlePassData>& levels = RewardTables::Get().dataBattlePass;
  ASSERT_FALSE(levels.empty());
  EXPECT_EQ(levels.front().valueCondition, 1);
  // The upper bound works out to 1518 stars; a last threshold above it could never be reached.
  EXPECT_LE(levels.back().valueCondition, 506 * 3);
  int heroes = 0;
  for (const BattlePassData& level : levels) {
    for (const GiftDataPass& gift : {level.giftFree, level.giftGlory}) {
      if (gift.typeGift != TypeUnlock::Hero) continue;
      ++heroes;
      // The popup counts heroes from kFirstHero while the table holds the full hero index. Taking
      // the offset off and mapping the result back must give the same hero, or the popup would
      // present another one than the player receives.
      EXPECT_EQ(PopupGiftHero::HeroShownAs(gift.indexHero - PopupGiftHero::kFirstHero), gift.indexHero);
    }
  }
  // Guards against a table without hero gifts, with which the loop would check nothing.
  EXPECT_GT(heroes, 0);
}

TEST_F(BattlePass, WithoutStarsEveryGiftIsLockedAndTheBarAimsAtTheFirstLevel) {
  OpenPass(0);
  Play("clean");
  // The bar's text is looked up together with its quotes, so that "0/5" could not match inside a
  // longer text such as "10/5".
  EXPECT_NE(Play("screen")["texts"].Dump().find("\"0/" + std::to_string(Levels()[0].valueCondition) + "\""),
            std::string::npos);
  const int coins = VariableSystem::Coins;
  EXPECT_FALSE(Tappable("_OnClickGiftFree:0"));
  EXPECT_EQ(VariableSystem::Coins, coins);
}

TEST_F(BattlePass, AReachedFreeGiftIsTakenOnceAndTheMembersGiftWaitsForAMember) {
  OpenPass(Levels()[0].valueCondition);
  const int coins = VariableSystem::Coins;
  ASSERT_EQ(Levels()[0].giftFree.typeGift, TypeUnlock::Coin);
  Play("tap FormBattlePass/_OnClickGiftFree:0\nwait 3");
  EXPECT_EQ(VariableSystem::Coins - coins, Levels()[0].giftFree.valueGift);
  EXPECT_TRUE(Prefs().GetBool("keyGetFreeBattlePass0"));
  // The handler is called directly, past the card, to show that the handler itself refuses a gift
  // whose claim is stored.
  Pass()._OnClickGiftFree(0);
  EXPECT_EQ(VariableSystem::Coins - coins, Levels()[0].giftFree.valueGift);

  // A player without the membership is told so for a moment, and given nothing.
  Pass()._OnClickGiftGlory(0);
  Play("wait 0.5");
  EXPECT_NE(Play("screen")["texts"].Dump().find("Star Pass to claim"), std::string::npos);
  Play("wait 1.3");
  EXPECT_EQ(Play("screen")["texts"].Dump().find("Star Pass to claim"), std::string::npos);
  EXPECT_FALSE(Prefs().GetBool("keyGetGloryBattlePass0"));

  // Once a member, the same gift pays, and a second grant of the membership is refused.
  Pass().PurchaseSuccess();
  EXPECT_TRUE(VariableSystem::IsVipBattlePass);
  EXPECT_TRUE(VariableSystem::IsRemoveAds);
  // The first grant set this flag, so clearing it makes it a probe: a repeated grant that went
  // through would set it again. Both routes are tried, the member offer's callback and the pass's
  // own.
  VariableSystem::IsRemoveAds = false;
  MenuManager::Instance()->formDragonMemberHuman->CallbackSuccess();
  Pass().PurchaseSuccess();
  EXPECT_FALSE(VariableSystem::IsRemoveAds);
  const int before = VariableSystem::Coins;
  Pass()._OnClickGiftGlory(0);
  EXPECT_EQ(VariableSystem::Coins - before, Levels()[0].giftGlory.valueGift);
}

TEST_F(BattlePass, AHeroGiftShowsItsHeroEvenWhenItIsOwnedAlready) {
  // -1 stands for no hero gift found; the assertion after the loop stops the test before it could
  // be used as an index.
  int heroLevel = -1;
  for (int i = 0; i < std::ssize(Levels()); ++i) {
    if (Levels()[static_cast<std::size_t>(i)].giftGlory.typeGift == TypeUnlock::Hero) {
      heroLevel = i;
      break;
    }
  }
  ASSERT_GE(heroLevel, 0);
  const BattlePassData& level = Levels()[static_cast<std::size_t>(heroLevel)];
  OpenPass(level.valueCondition);
  Pass().PurchaseSuccess();
  Play("wait 0.5");
  // Ownership is set after the pass is open and before the claim, so the claim meets a hero that
  // is already unlocked.
  DataCache::arrCharData[static_cast<std::size_t>(level.giftGlory.indexHero)].isUnlock = true;
  Pass()._OnClickGiftGlory(heroLevel);
  Play("wait 0.6");
  EXPECT_TRUE(MenuManager::Instance()->formGiftHero->isOpened);
  EXPECT_EQ(PopupGiftHero::HeroShownAs(MenuManager::Instance()->formGiftHero->ID), level.giftGlory.indexHero);
}

TEST_F(BattlePass, AHeroGiftThatTheTableInUseLacksGrantsNothing) {
  OpenPass(0);
  const std::size_t heroes = DataCache::arrCharData.size();
  // The index equals the table's size, one past its last row: with 40 heroes it would be 40, while
  // the last valid index is 39.
  FormBattlePass::AddGift(TypeUnlock::Hero, 0, SoulsID::NOTHING, static_cast<int>(heroes));
  Play("wait 0.5");
  EXPECT_EQ(DataCache::arrCharData.size(), heroes);
  EXPECT_FALSE(MenuManager::Instance()->formGiftHero->isOpened);
}

TEST_F(BattlePass, TheMembersOnlyNoticeGoesWithItsScreen) {
  OpenPass(Levels()[0].valueCondition);
  const auto noticeShown = [this] {
    return Play("screen")["texts"].Dump().find("Star Pass to claim") != std::string::npos;
  };
  Play("tap FormBattlePass/_OnClickGiftGlory:0\nwait 0.3");
  ASSERT_TRUE(noticeShown());
  // Closed and opened again within the notice's time, the pass does not show it any more.
  Play("tap FormBattlePass/Close\nwait 0.3\ntap FormMenu/_OnClickBattlePass\nuntil FormBattlePass\nwait 0.2");
  EXPECT_FALSE(noticeShown());
  // Nor does a notice whose screen is gone with its scene touch it.
  Play("tap FormBattlePass/_OnClickGiftGlory:0\nwait 0.3\nbattle story level=1\nuntil melee 10\nwait 2");
}

TEST_F(BattlePass, TheMembershipIsBoughtByTouchesFromThePass) {
  OpenPass(Levels()[0].valueCondition);
  // The cancelled purchase comes first, while the player is still no member, so that a membership
  // granted by it would show.
  CancelAtTheStore("FormBattlePass/_OnClickBuyBattlePass");
  Play("wait 1");
  EXPECT_FALSE(VariableSystem::IsVipBattlePass);
  PayAtTheStore("FormBattlePass/_OnClickBuyBattlePass");
  Play("wait 1.5");
  EXPECT_TRUE(VariableSystem::IsVipBattlePass);
  EXPECT_TRUE(VariableSystem::IsRemoveAds);
  // The welcome is shown, the buy button has gone, and the members' gift can now be taken.
  EXPECT_NE(ErrorOf("tap FormBattlePass/_OnClickBuyBattlePass"), "");
  Play("tap FormBattlePass/_OnClickOk\nwait 0.5");
  const int before = VariableSystem::Coins;
  Play("tap FormBattlePass/_OnClickGiftGlory:0\nwait 0.5");
  EXPECT_EQ(VariableSystem::Coins - before, Levels()[0].giftGlory.valueGift);
}

TEST_F(BattlePass, TheReviewPresentationSellsTheMembershipFromItsPackList) {
  Play("until FormMenu\nwait 1");
  CC_Interface::current->isForReview = true;
  // Called after the flag is set, because the character table depends on the presentation in use.
  DataCache::GetDataChar();
  Play(R"(tap FormMenu/_OnClickPack
          until FormSelectPack
          wait 0.8
          tap FormSelectPack/_OnClickMember
          until FormDragonMemberHuman
          wait 0.6)");
  PayAtTheStore("FormDragonMemberHuman/_OnClickBuy");
  Play("wait 1.5");
  EXPECT_TRUE(VariableSystem::IsVipBattlePass);
  EXPECT_TRUE(VariableSystem::Restore_DragonMember);
  EXPECT_TRUE(MenuManager::Instance()->formMenu->objX2RewardOnline->IsActiveSelf());
  // The pack list behind the offer no longer offers it.
  EXPECT_FALSE(MenuManager::Instance()->formSelectPackHuman->objPackDragonMember->IsActiveSelf());
  Play("tap FormDragonMemberHuman/_OnClickOk\nwait 0.8");
  EXPECT_FALSE(MenuManager::Instance()->formDragonMemberHuman->isOpened);
  CC_Interface::current->isForReview = false;
}

}  // namespace
}  // namespace brawlora
