// A PvP match against an opponent who wears a real player's profile, from the fight's end through the result and the
// bonus cards, under the day's caps, to the board and back to the menu; and the next day, when the caps start again.
#include <thread>

#include "engine/services/http.h"
#include "engine/services/settings.h"
#include "engine/services/store.h"
#include "foundation/platform/links.h"
#include "foundation/player/key_data.h"
#include "foundation/player/variable_system.h"
#include "modes/pvp/form_gift_card.h"
#include "modes/pvp/form_result_pvp.h"
#include "modes/pvp/leagues.h"
#include "modes/pvp/opponent_maker.h"
#include "online/leaderboards/net_controller.h"
#include "tests/battle/match_fixture.h"

namespace brawlora {
namespace {

class PvpMatchRoad : public MatchTest {
 protected:
  PvpMatchRoad() {
    options.server = true;
    options.set = {"keyTutorialInGame=int:1", "keyNamePlayer=text:Mira", "keyIDNational=int:2"};
  }

  /// The answer of one request to the leaderboard server, which the test waits for.
  std::string Ask(const std::string& path, std::optional<std::string> body = {}) {
    std::string answer;
    bool done = false;
    GameObject& caller = GameObject::Create("Caller");
    Http::Send(caller, {Settings::Get("leaderboard_url") + "/brawlora/api/user/" + path, std::move(body)},
               [&](const HttpResponse& reply) {
                 answer = reply.body;
                 done = true;
               });
    EXPECT_TRUE(Game().WaitUntil([&done] { return done; }, 10)) << path;
    caller.Destroy();
    return answer;
  }
};

TEST_F(PvpMatchRoad, ABorrowedProfileTheCardsTheCapsTheBoardAndTheNextDay) {
  Play("until FormMenu 20");
  // Other players, one of whom has the player's own name.
  for (const char* profile : {R"({"Id":"p1","Name":"Ashwen","IdNational":3,"IdAvt":"12","PvpPoint":40})",
                              R"({"Id":"p2","Name":"Mira","IdNational":99,"IdAvt":"5","PvpPoint":25})"}) {
    Ask("index.php", profile);
  }
  const std::optional<PvpIdentity> borrowed = OpponentMaker::ReadRandomUser(
      Ask("getrandomuser.php"), Prefs().GetString(KeyData::keyNamePlayer), {.nations = 10, .avatars = 100});
  ASSERT_TRUE(borrowed);
  EXPECT_TRUE(borrowed->name == "Ashwen" || borrowed->name.starts_with("Stick")) << borrowed->name;
  EXPECT_LT(borrowed->nation, 10);

  Begin("pvp hero=0 enemy=1");
  LeagueMatch& match = VariableSystem::leagueMatch;
  match.luagueType = LuagueType::Beginner;
  match.giftMatch = Leagues::All().front().giftMatch;
  match.NameBot = borrowed->name;
  match.IdNationalBot = borrowed->nation;
  match.IdAvtBot = borrowed->avatar;
  match.matchPlayedInLeague = match.matchWinInLeague = 0;
  // Near the day's cap of PvP coins, which the match and the cards then fill.
  VariableSystem::CoinPvpGiftInDay = 190;
  const int pvpBefore = VariableSystem::CoinPvp, coinsBefore = VariableSystem::Coins;
  Finish(Enemy());
  Play(R"(until FormResultPvp 20
          wait 1)");
  EXPECT_NE(Play("screen")["texts"].Dump().find('"' + borrowed->name + '"'), std::string::npos);
  const GiftMatch gift = match.giftMatch;
  EXPECT_EQ(VariableSystem::CoinPvp, pvpBefore + gift.giftPvpCoins);
  EXPECT_EQ(VariableSystem::Coins, coinsBefore + gift.giftCoins);

  Play("until FormGiftCard/_OnGetGift:0 20");
  for (GiftCard& card : Match().formGiftCard->arrGiftCard) card = {TypeCardGiftBox::PvpCoin, 4, 50};
  Links().showRewardedVideo = [](const Callback& rewarded) { rewarded(); };
  Play(R"(tap FormGiftCard/_OnGetGift:0
          tap FormGiftCard/_OnClickWatchAds:1
          tap FormGiftCard/_OnClickOk
          wait 1)");
  // 5 from the match, 4 from the first card and the 1 that the cap left for the second.
  EXPECT_EQ(VariableSystem::CoinPvpGiftInDay, PvpRewards::kPvpCoinCap);
  EXPECT_EQ(VariableSystem::CoinPvp, pvpBefore + 10);
  EXPECT_NE(Play("screen")["texts"].Dump().find("\"+10\""), std::string::npos);
  EXPECT_EQ(Prefs().GetInt("keyCountMatchLeague0"), 1);
  EXPECT_EQ(Prefs().GetInt("keyCountMatchWinLeague0"), 1);
  EXPECT_EQ(VariableSystem::PointPvp, gift.PvpPoint);

  // The result uploaded the profile, which the board now ranks among the others, by points.
  const std::string board = Ask("getleaderboard.php");
  const std::size_t own = board.find(R"("Name":"Mira","IdNational":2)");
  EXPECT_NE(own, std::string::npos) << board;
  EXPECT_LT(board.find("Ashwen"), own) << board;

  Play(R"(tap FormResultPvp/_OnClickClose
          until FormMenu 20)");
  EXPECT_EQ(Play("get keyPvpCoinGiftInDay")["value"].AsInt(), PvpRewards::kPvpCoinCap);
  Play("clock 86400\nrestart\nuntil FormMenu 20");
  EXPECT_EQ(Play("get keyPvpCoinGiftInDay")["value"].AsInt(), 0);
  EXPECT_EQ(Play("get keyCoinGiftInPvpDay")["value"].AsInt(), 0);
  EXPECT_EQ(VariableSystem::CoinPvp, pvpBefore + 10);
}

}  // namespace
}  // namespace brawlora
