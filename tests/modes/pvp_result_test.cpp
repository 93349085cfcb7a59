/*
 * Checks what a finished PvP match pays and records, first by calling PvpRewards::PayWin directly,
 * then through whole matches played up to the result form and its bonus cards. The fixture stores
 * a league record of four matches with two wins, starts a match, fills in the league match and
 * ends it by defeating one side. Tests then compare balances with those noted just before the end,
 * read the stored counts, and look for texts and buttons on the screen. Options have to be set
 * before PlayMatch, which starts the game.
 */
#include <algorithm>

#include "battle/match/game_manager.h"
#include "engine/services/store.h"
#include "foundation/core/utils.h"
#include "foundation/platform/links.h"
#include "foundation/player/variable_system.h"
#include "menus/popups/item_gift_card.h"
#include "modes/pvp/form_gift_card.h"
#include "modes/pvp/form_result_pvp.h"
#include "modes/pvp/leagues.h"
#include "modes/pvp/pvp_rewards.h"
#include "tests/battle/match_fixture.h"

namespace brawlora {
namespace {

TEST(PvpCaps, AWinPaysUnderTheDaysCaps) {
  Engine run;
  struct Case {
    int vip, pvpToday, pvpGift, pvpPaid;
    int coinsToday, coinGift, coinsPaid;
  };
  // The second row has 180 PvP coins already given today, so a gift of 50 pays only the 20 left
  // below 200. The third starts at 200 and pays none. With VIP, a gift of 150 on top of 200 pays
  // the full doubled 300, so that cap lies higher.
  for (const Case& row : {
           // Doubled for VIP, to the room left under its cap.
           Case{1, 200, 150, 300, 0, 100, 100},
           Case{0, 180, 50, 20, 0, 100, 100},
           Case{0, 200, 50, 0, 0, 100, 100},
           // Coins are paid whole while the day is below the cap, even past it.
           Case{0, 0, 5, 5, PvpRewards::kCoinCap - 1000, 5000, 5000},
           Case{0, 0, 5, 5, PvpRewards::kCoinCap + 4000, 5000, 0},
           Case{1, 0, 5, 10, PvpRewards::kCoinCap + 4000, 5000, 5000},
       }) {
    SCOPED_TRACE(testing::Message() << row.vip << " " << row.pvpToday << " " << row.coinsToday);
    // These values are shared by the whole program, so each row sets all of them afresh instead of
    // inheriting what the row before was paid.
    VariableSystem::IsVipPvp = row.vip;
    VariableSystem::CoinPvpGiftInDay = row.pvpToday;
    VariableSystem::CoinNormalGiftInPvp = row.coinsToday;
    // The balance starts apart from the day's count, so a payment that reached only one of the two
    // would show.
    VariableSystem::CoinPvp = 1000;
    VariableSystem::Coins = 0;
    VariableSystem::PointPvp = 1;
    const PvpRewards::MatchPay paid = PvpRewards::PayWin({row.pvpGift, row.coinGift, 7});
    EXPECT_EQ(paid.pvpCoins, row.pvpPaid);
    EXPECT_EQ(VariableSystem::CoinPvp, 1000 + row.pvpPaid);
    EXPECT_EQ(VariableSystem::CoinPvpGiftInDay, row.pvpToday + row.pvpPaid);
    EXPECT_EQ(paid.coins, row.coinsPaid);
    EXPECT_EQ(VariableSystem::Coins, row.coinsPaid);
    EXPECT_EQ(VariableSystem::CoinNormalGiftInPvp, row.coinsToday + row.coinsPaid);
    // League points are under no cap: every row goes from 1 to 8, even those that pay no coins.
    EXPECT_EQ(VariableSystem::PointPvp, 8);
  }
}

class PvpResult : public MatchTest {
 protected:
  PvpResult() {
    options.server = true;
    // The trailing 0 of each key is the league. The same record of 4 played and 2 won is put into
    // the league match by PlayMatch.
    options.set = {"keyCountMatchLeague0=int:4", "keyCountMatchWinLeague0=int:2"};
  }

  /// A match of the first league in which the player had won 2 of 4, ended by touches of the test, against an
  /// opponent who goes by `opponent`.
  void PlayMatch(bool win, int pvpToday = 0, const std::string& opponent = "Rival") {
    Begin("pvp hero=0 enemy=1");
    // Filled in after the match has begun and before it ends, so the result works from these
    // values whatever the start had put there.
    LeagueMatch& match = VariableSystem::leagueMatch;
    match.NameBot = opponent;
    match.luagueType = LuagueType::Beginner;
    match.giftMatch = Leagues::All().front().giftMatch;
    match.matchPlayedInLeague = 4;
    match.matchWinInLeague = 2;
    VariableSystem::CoinPvpGiftInDay = pvpToday;
    // Noted right before the end, so that any difference later comes from the result and the
    // cards.
    coinsBefore = VariableSystem::Coins;
    pvpBefore = VariableSystem::CoinPvp;
    if (win) {
      // Finish takes the side that is to lose, so a win for the player finishes the enemy.
      Finish(Enemy());
    } else {
      Finish(Hero());
    }
    ASSERT_TRUE(Game().WaitUntil([] { return Result().isOpened; }, 20));
  }
  static FormResultPvp& Result() { return *Match().formResultPvp; }
  static FormGiftCard& Cards() { return *Match().formGiftCard; }
  // Compares whole texts, so "+0" is not found inside a longer number such as "+05".
  bool Shows(const std::string& text) {
    const Json texts = Play("screen")["texts"];
    return std::ranges::any_of(texts.Items(), [&text](const Json& shown) { return shown.AsString() == text; });
  }
  static int Stored(const char* key) { return Prefs().GetInt(std::string(key) + "0"); }
  /// Waits for the bonus cards to lie face down.
  void CardsDealt() {
    ASSERT_TRUE(Game().WaitUntil([] { return Cards().isOpened; }, 5));
    // The form opens before its cards can be picked; the button of the first card marks the moment
    // when they can.
    Play("until FormGiftCard/_OnGetGift:0 15");
  }

  int coinsBefore = 0, pvpBefore = 0;
};

TEST_F(PvpResult, AWinPaysCountsAndIsAppliedOnce) {
  PlayMatch(true);
  const GiftMatch gift = Leagues::All().front().giftMatch;
  EXPECT_TRUE(Result().isWinMatch);
  EXPECT_EQ(VariableSystem::Coins, coinsBefore + gift.giftCoins);
  EXPECT_EQ(VariableSystem::CoinPvp, pvpBefore + gift.giftPvpCoins);
  // The win adds one to both counts, 4 to 5 and 2 to 3, and 3 of 5 is the 60% shown.
  EXPECT_EQ(Stored("keyCountMatchLeague"), 5);
  EXPECT_EQ(Stored("keyCountMatchWinLeague"), 3);
  EXPECT_TRUE(Shows("60%"));
  // The opponent, who lost, gets nothing.
  EXPECT_TRUE(Shows("+0"));

  // Initialising the same result again as a win must neither pay nor count the match a second
  // time.
  Result()._Init(true);
  EXPECT_EQ(VariableSystem::Coins, coinsBefore + gift.giftCoins);
  EXPECT_EQ(Stored("keyCountMatchLeague"), 5);
}

TEST_F(PvpResult, ALossShowsTheOpponentTakingTheGiftAndKeepsTheWins) {
  PlayMatch(false);
  const GiftMatch gift = Leagues::All().front().giftMatch;
  EXPECT_FALSE(Result().isWinMatch);
  EXPECT_EQ(VariableSystem::Coins, coinsBefore);
  EXPECT_EQ(Stored("keyCountMatchLeague"), 5);
  EXPECT_EQ(Stored("keyCountMatchWinLeague"), 2);
  EXPECT_TRUE(Shows("+" + std::to_string(gift.giftCoins)));
  // The loss still counts as played while the wins stay at 2, and 2 of 5 makes 40%.
  EXPECT_TRUE(Shows("40%"));
  // Gives the bonus cards time to open, so that their absence means a loss brings none.
  Play("wait 2");
  EXPECT_FALSE(Cards().isOpened);
  Play("tap FormResultPvp/_OnClickClose\nwait 3");
  EXPECT_EQ(Game().Do("screen")["scene"].AsString(), "Menu");
}

TEST_F(PvpResult, TheOpponentsBorrowedNameIsShownAsItStandsNotAsMarkup) {
  // A name that another player gave themselves, lent to the opponent.
  PlayMatch(false, 0, "<color=#ff0000><b>Ashwen");
  EXPECT_TRUE(Shows("<color=#ff0000><b>Ashwen"));
}

TEST_F(PvpResult, AWinThatCannotBeReportedCountsAsALoss) {
  // Has to come before PlayMatch. The enemy is still beaten in the fight, but the result turns
  // into a loss: one more match played, no further win and no pay.
  options.server = false;
  PlayMatch(true);
  EXPECT_FALSE(Result().isWinMatch);
  EXPECT_EQ(VariableSystem::Coins, coinsBefore);
  EXPECT_EQ(VariableSystem::CoinPvp, pvpBefore);
  EXPECT_EQ(Stored("keyCountMatchLeague"), 5);
  EXPECT_EQ(Stored("keyCountMatchWinLeague"), 2);
}

TEST_F(PvpResult, TheOpponentRatesThePlayerAtMostOnceAndThePlayerRatesOnce) {
  // Likes and dislikes are added together because the opponent may give either, or no rating at
  // all; only the number of ratings is certain.
  const int before = VariableSystem::TypeRateLike + VariableSystem::TypeRateDislike;
  PlayMatch(false);
  const int rated = VariableSystem::TypeRateLike + VariableSystem::TypeRateDislike - before;
  EXPECT_GE(rated, 0);
  EXPECT_LE(rated, 1);
  // After one rating no rating button may remain, which is what keeps the player from rating
  // twice.
  Play("tap FormResultPvp/_OnClickSelectRate:1\nwait 0.2");
  EXPECT_EQ(Play("screen")["buttons"].Dump().find("_OnClickSelectRate"), std::string::npos);
}

TEST_F(PvpResult, NoCardsOnceTheDaysPvpCoinsAreIn) {
  // The day's count starts at the cap, so the win itself adds no PvP coins, and the cards stay
  // closed although the match was won.
  PlayMatch(true, PvpRewards::kPvpCoinCap);
  EXPECT_EQ(VariableSystem::CoinPvp, pvpBefore);
  Play("wait 2.5");
  EXPECT_FALSE(Cards().isOpened);
}

TEST_F(PvpResult, TheFreePickShowsAndGrantsAGiftOfThePool) {
  PlayMatch(true);
  CardsDealt();
  // A copy taken before the pick, because the form removes the picked gift from its own list.
  const std::vector<GiftCard> pool = Cards().arrGiftCard;
  const int coins = VariableSystem::Coins, pvp = VariableSystem::CoinPvp;
  Play("tap FormGiftCard/_OnGetGift:2");
  ASSERT_EQ(Cards().arrGiftCard.size(), 2u);
  // The one gift of the pool that is gone is what card 2 now shows, and what was granted.
  const auto taken = std::ranges::find_if(pool, [](const GiftCard& gift) {
    // Gifts are told apart by type and value together, so the taken one is found only if no equal
    // gift is left in the pool.
    return std::ranges::none_of(Cards().arrGiftCard, [&gift](const GiftCard& left) {
      return left.typeCard == gift.typeCard && left.value == gift.value;
    });
  });
  ASSERT_NE(taken, pool.end());
  // The type decides which balance grows; the other must stay unchanged, which the two checks
  // below cover together.
  const bool isCoin = taken->typeCard == TypeCardGiftBox::Coin;
  EXPECT_EQ(VariableSystem::Coins, coins + (isCoin ? taken->value : 0));
  EXPECT_EQ(VariableSystem::CoinPvp, pvp + (isCoin ? 0 : taken->value));
  EXPECT_TRUE(Shows("+" + Utils::formatStringWithDot(taken->value)));
  // The other two now each cost a video, and the free card cannot be taken twice.
  const std::string buttons = Play("screen")["buttons"].Dump();
  // Card 2 was the free pick, so video buttons belong on cards 0 and 1 only, and no free button
  // may be left on any card.
  EXPECT_NE(buttons.find("FormGiftCard/_OnClickWatchAds:0"), std::string::npos) << buttons;
  EXPECT_NE(buttons.find("FormGiftCard/_OnClickWatchAds:1"), std::string::npos) << buttons;
  EXPECT_EQ(buttons.find("FormGiftCard/_OnClickWatchAds:2"), std::string::npos) << buttons;
  EXPECT_EQ(buttons.find("_OnGetGift"), std::string::npos) << buttons;
}

TEST_F(PvpResult, VideoPicksPayOnlyWhenWatchedAndTheLabelShowsEveryGrant) {
  // VIP doubles the match's PvP coins, which the check on matchPvp relies on. It does not double
  // the cards: each still pays its plain 3 below.
  options.set.push_back("keyVipPvp=int:1");
  PlayMatch(true);
  const int matchPvp = Result().paid.pvpCoins;
  ASSERT_EQ(matchPvp, 2 * Leagues::All().front().giftMatch.giftPvpCoins);
  CardsDealt();
  // Every gift left is three PvP coins, so that each pick's worth is known.
  for (GiftCard& gift : Cards().arrGiftCard) gift = {TypeCardGiftBox::PvpCoin, 3, 50};
  // The first pick is free and takes sttGiftRate to 1; each pick that is paid out raises it by one
  // more.
  Play("tap FormGiftCard/_OnGetGift:0");
  const int afterFree = VariableSystem::CoinPvp;

  // A video that never calls back stands for one not watched to the end: nothing is granted, and
  // card 1 can still be tapped afterwards.
  Links().showRewardedVideo = [](const Callback&) {};
  Play("tap FormGiftCard/_OnClickWatchAds:1");
  EXPECT_EQ(VariableSystem::CoinPvp, afterFree);
  EXPECT_EQ(Cards().sttGiftRate, 1);

  // This one reports the reward at once, so both remaining cards pay: two times 3 is the 6
  // expected, and three picks are counted.
  Links().showRewardedVideo = [](const Callback& rewarded) { rewarded(); };
  Play("tap FormGiftCard/_OnClickWatchAds:1\ntap FormGiftCard/_OnClickWatchAds:2");
  EXPECT_EQ(Cards().sttGiftRate, 3);
  EXPECT_EQ(VariableSystem::CoinPvp, afterFree + 6);
  EXPECT_EQ(Play("screen")["buttons"].Dump().find("_OnClickWatchAds"), std::string::npos);

  Play("tap FormGiftCard/_OnClickOk\nwait 1");
  // The result's label adds the cards to the match's own pay: 3 from the free pick and 6 from the
  // videos make the 9.
  EXPECT_TRUE(Shows("+" + std::to_string(matchPvp + 9)));
}

}  // namespace
}  // namespace brawlora
