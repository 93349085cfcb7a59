// The daily challenge from the main menu: the offer, a lost free attempt, the bought retry that is won, and the next
// day, which offers a free attempt again.
#include "battle/match/game_manager.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "foundation/core/utils.h"
#include "foundation/platform/cc_interface.h"
#include "foundation/platform/links.h"
#include "foundation/player/key_data.h"
#include "foundation/player/variable_system.h"
#include "menus/main/form_menu.h"
#include "menus/menu_manager.h"
#include "menus/shop/localize_price.h"
#include "modes/daily_challenge/daily_challenge_data.h"
#include "modes/daily_challenge/form_result_challenge_daily.h"
#include "modes/daily_challenge/popup_daily_challenge.h"
#include "tests/battle/match_fixture.h"

namespace brawlora {
namespace {

class DailyChallenge : public MatchTest {
 protected:
  DailyChallenge() { options.set = {"keyTutorialInGame=int:1", "levelStoryMax_=int:30"}; }

  static PopupDaillyChallenge& Popup() { return *MenuManager::Instance()->popupDaillyChallenge; }
  static FormResultChallengeDaily& Result() { return *Match().formResultChallenge; }
  static const DataGiftChallenge& Band() {
    const DailyChallengeData& data = *DailyChallengeData::Instance();
    return data.dataChallenge[std::size_t(data.ID)];
  }

  /// The price on the bought entry's button.
  static std::string PriceShown() { return Popup().localizePrice->Owner().Get<Label>()->Text(); }

  /// From the open popup's way in to the fight, through the hero pick and the intro.
  void EnterTheFight(const std::string& entry) {
    Play("tap " + entry +
         "\nuntil FormSelectHeroStory\nwait 0.5\ntap FormSelectHeroStory/_OnClickPlay\nuntil melee 15");
  }
};

TEST_F(DailyChallenge, ALostFreeAttemptLeavesTheBoughtRetryWhichPaysItsOwnGifts) {
  Play("until PopupDaillyChallenge 10\nwait 0.6");
  ASSERT_EQ(DailyChallengeData::Instance()->ID, 1) << "level 30 lies in the second band";
  EXPECT_TRUE(Popup().objForFree->IsActiveSelf());
  EXPECT_FALSE(Popup().objForPay->IsActiveSelf());
  EXPECT_EQ(Popup().txtCoin->Text(), "+4.000");

  // The free attempt is lost, and the revive is declined.
  EnterTheFight("PopupDaillyChallenge/_OnClickAccept");
  EXPECT_EQ(VariableSystem::gameMode, GameMode::Challenge);
  EXPECT_EQ(VariableSystem::IDSelected, VariableSystem::IdHeroStrongestAll.Get());
  EXPECT_EQ(VariableSystem::IsPlayedChallenge, 1);
  const int coins = VariableSystem::Coins, pvpCoins = VariableSystem::CoinPvp;
  Finish(Hero());
  Play("until FormSaveMe 10\nwait 3.5\ntap FormSaveMe/CloseButton\nuntil FormResultChallengeDaily 10\nwait 0.6");
  EXPECT_FALSE(DailyChallengeData::IsFree);
  EXPECT_EQ(VariableSystem::Coins, coins);
  EXPECT_EQ(Result().txtAddCoinLose->Text(), "+" + Utils::formatStringWithDot(Band().giftPayer[0].valueAdd));
  Play("expect texts has US$0.99");

  // Home: the main menu keeps a way back in, which now sells the attempt.
  Play("tap FormResultChallengeDaily/_OnClickClose\nuntil FormMenu 10\nwait 2");
  EXPECT_FALSE(Popup().isOpened) << "the challenge is offered once a day";
  ASSERT_TRUE(MenuManager::Instance()->formMenu->objBtnDailyChallenge->IsActiveSelf());
  Play("tap FormMenu/_OnClickOpenDailyChallenge\nuntil PopupDaillyChallenge\nwait 0.6");
  EXPECT_FALSE(Popup().objForFree->IsActiveSelf());
  EXPECT_TRUE(Popup().objForPay->IsActiveSelf());
  EXPECT_EQ(Popup().txtCoin->Text(), std::to_string(Band().giftPayer[0].valueAdd));
  EXPECT_EQ(PriceShown(), "US$0.99");

  // The store's answer to the purchase; its grant table is not wired here.
  Popup().OnSuccessIAP();
  Play("until FormSelectHeroStory\nwait 0.5\ntap FormSelectHeroStory/_OnClickPlay\nuntil melee 15");
  Finish(Enemy());
  Play("until FormResultChallengeDaily 15\nwait 0.6");
  EXPECT_EQ(VariableSystem::Coins, coins + Band().giftPayer[0].valueAdd);
  EXPECT_EQ(VariableSystem::CoinPvp, pvpCoins + Band().giftPayer[1].valueAdd);
  EXPECT_EQ(VariableSystem::IsPlayedChallenge, 2);
  EXPECT_EQ(Result().txtCoin->Text(), Utils::formatStringWithDot(VariableSystem::Coins.Get()));

  Play("tap FormResultChallengeDaily/_OnClickClose\nuntil FormMenu 10\nwait 2");
  EXPECT_FALSE(MenuManager::Instance()->formMenu->objBtnDailyChallenge->IsActiveSelf());
  EXPECT_FALSE(Popup().isOpened);

  // The next day's reset gives a free attempt and a newly drawn challenger, and the offer comes again. That day's
  // calendar gift counts as claimed too, since the offer does not come over the calendar.
  Prefs().SetInt(KeyData::keyPrevDay, Prefs().GetInt(KeyData::keyPrevDay) + 1);
  Play("restart 86400\nuntil PopupDaillyChallenge 10\nwait 0.6");
  EXPECT_TRUE(DailyChallengeData::IsFree);
  EXPECT_EQ(VariableSystem::IsPlayedChallenge, 0);
  EXPECT_GE(DailyChallengeData::IdBot, 0);
  EXPECT_TRUE(Popup().objForFree->IsActiveSelf());
}

TEST_F(DailyChallenge, AWonFreeAttemptPaysTheFreeGiftsAndEndsTheDay) {
  Play("until PopupDaillyChallenge 10\nwait 0.6");
  EnterTheFight("PopupDaillyChallenge/_OnClickAccept");
  const int coins = VariableSystem::Coins;
  Finish(Enemy());
  Play("until FormResultChallengeDaily 15\nwait 0.6");
  EXPECT_EQ(VariableSystem::Coins, coins + Band().giftFree[0].valueAdd);
  EXPECT_TRUE(DailyChallengeData::IsFree) << "a win changes nothing of the free attempt";
  EXPECT_EQ(Result().txtCoinAdd->Text(), "+" + Utils::formatStringWithDot(Band().giftFree[0].valueAdd));
  EXPECT_TRUE(Result().objFrameCoinPvp->IsActiveSelf());

  // The bought retry's grant reloads the fight itself, with a bought attempt.
  Result().OnCallbackSuccessBuyIAP();
  EXPECT_FALSE(DailyChallengeData::IsFree);
  Play("until melee 15");
  EXPECT_EQ(VariableSystem::gameMode, GameMode::Challenge);
}

// Sent back to the PvP lobby or to the ape isle, the player is not offered the challenge over it.
TEST_F(DailyChallenge, IsNotOfferedOverTheScreenThatAFightReturnsTo) {
  options.set.push_back("keyNamePlayer=text:Mira");
  options.beforeStart = [] { VariableSystem::isOpenPvpModeFormGame = true; };
  Play("until FormPvP 10\nwait 3");
  EXPECT_FALSE(Popup().isOpened);
  EXPECT_EQ(VariableSystem::IsPlayedChallenge, 0) << "it is still to be offered";

  VariableSystem::isOpenApeMode = true;
  Scene::Load("Menu");
  Play("until FormApePlanet 10\nwait 3");
  EXPECT_FALSE(Popup().isOpened);
}

TEST_F(DailyChallenge, TheReviewsSecondRaidBossButtonSellsItsOwnEntry) {
  Play("until PopupDaillyChallenge 10\nwait 0.6\ntap PopupDaillyChallenge/_OnClickClose\nwait 0.8");
  CC_Interface::current->isForReview = true;
  MenuManager::Instance()->formMenu->Open();
  Play(
      "until FormMenu/_OnClickOpenDailyRaidBoss:2 6\ntap FormMenu/_OnClickOpenDailyRaidBoss:2\nuntil "
      "PopupDaillyChallenge\nwait 0.6");
  EXPECT_EQ(VariableSystem::IdPlayRaidBoss, 2);
  EXPECT_TRUE(Popup().objForPay->IsActiveSelf()) << "in review every challenge is bought";
  EXPECT_EQ(Popup().txtCoin->Text(), std::to_string(2 * Band().giftPayer[0].valueAdd));
  EXPECT_EQ(PriceShown(), "US$1.99") << "the second raid boss's entry has a price of its own";
  std::string bought;
  Links().purchase = [&](const std::string& product) {
    bought = product;
    return false;
  };
  Play("tap PopupDaillyChallenge/_OnBuyIAP");
  EXPECT_EQ(bought, "brw_challengechance2");
}

TEST_F(DailyChallenge, TheReviewsSecondRaidBossPaysMore) {
  Begin("challenge review=1 hero=0");
  VariableSystem::IdPlayRaidBoss = 2;
  const int coins = VariableSystem::Coins;
  Result()._Init(true);
  EXPECT_EQ(Result().txtCoinAdd->Text(), "+60.000");
  EXPECT_EQ(VariableSystem::Coins, coins + DailyChallengeData::Instance()->Gifts()[0].valueAdd + 30000);
  EXPECT_FALSE(Result().objFrameCoinPvp->IsActiveSelf());
  EXPECT_NE(VariableSystem::IsPlayedChallenge, 2) << "in review a win does not end the day";
}

}  // namespace
}  // namespace brawlora
