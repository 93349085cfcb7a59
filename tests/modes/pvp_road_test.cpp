// The PvP road by touches, against the local server: a first profile, a league, a search whose opponent wears a real
// player's profile, the timed pick, the fight, the result and the bonus cards under the day's caps, the board that
// ranks the player, and the next day, when the caps start again and a challenge leads straight to a fight. Besides,
// a return from a match opens the lobby again, and challenges come now and then.
#include "engine/core/random.h"
#include "engine/services/http.h"
#include "engine/services/json.h"
#include "engine/services/settings.h"
#include "engine/services/store.h"
#include "foundation/core/utils.h"
#include "foundation/localization/localize.h"
#include "foundation/platform/links.h"
#include "foundation/player/data_cache.h"
#include "foundation/player/key_data.h"
#include "foundation/player/variable_system.h"
#include "menus/menu_manager.h"
#include "menus/profile/nations.h"
#include "modes/ape_planet/form_ape_planet.h"
#include "modes/daily_challenge/popup_daily_challenge.h"
#include "modes/pvp/form_gift_card.h"
#include "modes/pvp/form_invite_pvp.h"
#include "modes/pvp/form_pvp.h"
#include "modes/pvp/form_result_pvp.h"
#include "modes/pvp/leagues.h"
#include "modes/pvp/pvp_rewards.h"
#include "online/leaderboards/form_leaderboard.h"
#include "online/leaderboards/net_controller.h"
#include "tests/battle/match_fixture.h"
#include "tests/menus/menu_roads.h"

namespace brawlora {
namespace {

MenuManager& Menu() { return *MenuManager::Instance(); }

/// A seed under which the search asks the server for an opponent's profile rather than making one up.
constexpr std::uint64_t kSearchAsksTheServer = 1;
/// Made-up players that the server ranks besides the player.
constexpr int kServerPlayers = 6;

class PvpRoad : public MatchTest {
 protected:
  PvpRoad() {
    // Heroes 0 (E) and 7 (E1) are owned and level 6 is open, so the first league is open.
    options.set = {"keyTutorialInGame=int:1", "Char_Unlock_7=text:True", "levelStoryMax_=int:6",
                   "keyIsRemoveAds=int:1"};
  }

  /// The answer of one request to the leaderboard server, which the test waits for.
  std::string Ask(const std::string& path) {
    std::string answer;
    bool done = false;
    GameObject& caller = GameObject::Create("Caller");
    Http::Send(caller, {Settings::Get("leaderboard_url") + "/brawlora/api/user/" + path},
               [&](const HttpResponse& reply) {
                 answer = reply.body;
                 done = true;
               });
    EXPECT_TRUE(Game().WaitUntil([&done] { return done; }, 10)) << path;
    caller.Destroy();
    return answer;
  }

  /// The search's opponent is one the server can lend: one of its players on the board, or the player, who is lent
  /// under a made-up name but with the player's own nation and avatar.
  void ExpectLentByTheServer(const std::string& name) {
    const LeagueMatch& match = VariableSystem::leagueMatch;
    struct Lent {
      std::string name;
      int nation, avatar;
    };
    std::vector<Lent> lendable{{name, 0, 0}};
    const std::optional<Json> board = Json::Parse(Ask("getleaderboard.php"));
    ASSERT_TRUE(board && (*board)["data"].IsArray());
    for (const Json& row : (*board)["data"].Items()) {
      lendable.push_back({NetController::ReadText(row["Name"]),
                          Utils::GetInt(NetController::ReadText(row["IdNational"])),
                          Utils::GetInt(NetController::ReadText(row["IdAvt"]))});
    }
    EXPECT_GT(lendable.size(), 1u);
    EXPECT_TRUE(std::ranges::any_of(
        lendable,
        [&match, &name](const Lent& lent) {
          const bool named = lent.name == name ? match.NameBot.starts_with("Stick") && match.NameBot != name
                                               : match.NameBot == lent.name;
          return named && match.IdNationalBot == lent.nation && match.IdAvtBot == lent.avatar;
        }))
        << match.NameBot << " " << board->Dump();
  }

  testing::AssertionResult Shows(const std::string& text) {
    const std::string texts = Play("screen")["texts"].Dump();
    if (texts.find('"' + text + '"') != std::string::npos) return testing::AssertionSuccess();
    return testing::AssertionFailure() << text << " is not among " << texts;
  }
};

TEST_F(PvpRoad, AProfileASearchTheFightTheCardsTheCapsTheBoardAndTheNextDay) {
  options.server = true;
  options.serverPlayers = kServerPlayers;
  Play("until FormMenu 20");
  Play(kToThePvpLobby);
  Play(R"(until FormPvP/_OnClickCreateName
          tap FormPvP/_OnClickCreateName
          until FormPvP/_OnClickSelectLeagues:0)");
  const std::string name = Prefs().GetString(KeyData::keyNamePlayer);
  EXPECT_EQ(name.substr(0, 5), "Stick");
  EXPECT_EQ(Prefs().GetInt(KeyData::keyIdAvtSelected, -1), 0);
  // Never having played, the player is never paid a season's close.
  EXPECT_EQ(Prefs().GetInt("keyEndSeasonPvp2"), 1);
  const int coinsBefore = VariableSystem::Coins, pvpBefore = VariableSystem::CoinPvp;

  // The search: the opponent's profile is one of the server's rows. The player's own row, which the new profile has
  // just uploaded, lends its nation and avatar but never its name.
  SeedRandom(kSearchAsksTheServer);
  Play(R"(tap FormPvP/_OnClickSelectLeagues:0
          until FormPvP/_OnClickSelectHero:0 15
          wait 0.5)");
  LeagueMatch& match = VariableSystem::leagueMatch;
  EXPECT_EQ(match.luagueType, LuagueType::Beginner);
  EXPECT_EQ(match.giftMatch.PvpPoint, Leagues::All()[0].giftMatch.PvpPoint);
  ExpectLentByTheServer(name);
  EXPECT_TRUE(Shows(match.NameBot));

  // The pick: the stronger hero 7 is chosen for the player, who takes hero 0 instead.
  EXPECT_EQ(Prefs().GetInt(KeyData::keyIdHeroSelectedPvp), 7);
  Play(R"(tap FormPvP/_OnClickSelectHero:0
          until FormVS 15
          until melee 15)");
  EXPECT_EQ(VariableSystem::gameMode, GameMode::Pvp);
  EXPECT_EQ(VariableSystem::IDSelected, 0);
  EXPECT_GE(match.LevelBot, 0);
  EXPECT_GT(match.BpBot, 0);
  EXPECT_EQ(VariableSystem::Coins, coinsBefore) << "nothing is paid before the result";
  Play("expect running == true\nexpect hero.maxHp > 0");

  // Won near the day's cap of PvP coins, which the match and the cards then fill.
  SkipAds();
  VariableSystem::CoinPvpGiftInDay = 190;
  Finish(Enemy());
  Play(R"(until FormResultPvp 20
          wait 1)");
  EXPECT_TRUE(Shows(match.NameBot));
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
  EXPECT_TRUE(Shows("+10"));
  EXPECT_EQ(Prefs().GetInt("keyCountMatchLeague0"), 1);
  EXPECT_EQ(Prefs().GetInt("keyCountMatchWinLeague0"), 1);
  EXPECT_EQ(VariableSystem::PointPvp, gift.PvpPoint);

  // Back in the lobby, the board ranks the player among the server's players, by the points just won.
  Play(R"(tap FormResultPvp/_OnClickClose
          until FormPvP/_OnGetLeaderboard 20
          wait 1
          tap FormPvP/_OnGetLeaderboard
          until FormLeaderboard
          wait 1.5)");
  EXPECT_TRUE(Shows(name));
  EXPECT_GT(Menu().formLeaderboard->yourRank, 0);
  Play(R"(tap FormLeaderboard/Close
          wait 0.5
          tap FormPvP/Close
          until FormSelectMode)");
  EXPECT_EQ(Play("get keyPvpCoinGiftInDay")["value"].AsInt(), PvpRewards::kPvpCoinCap);

  // The next day the caps start again, and what was won stays.
  // The day's calendar gift comes first.
  Play(R"(clock 86400
          restart
          until PopupGiftHero/Close 20
          tap PopupGiftHero/Close
          wait 0.8
          tap FormDailyGift/Close
          wait 0.8
          expect open lacks FormDailyGift)");
  EXPECT_EQ(Play("get keyPvpCoinGiftInDay")["value"].AsInt(), 0);
  EXPECT_EQ(Play("get keyCoinGiftInPvpDay")["value"].AsInt(), 0);
  EXPECT_EQ(VariableSystem::CoinPvp, pvpBefore + 10);

  // The menu driver brings challenges now and then; this one is brought at once, and needs no search.
  match.NameBot.clear();
  Menu().formInvitePvp->Init(0);
  Play(R"(until FormInvitePvp/_OnClickAccept
          tap FormInvitePvp/_OnClickAccept
          until FormPvP/_OnClickSelectHero:0 5
          wait 0.5)");
  EXPECT_FALSE(match.NameBot.empty());
  EXPECT_TRUE(Shows(match.NameBot));
  // The lobby beneath was filled without being opened, and still counts the heroes owned, the calendar's among them.
  EXPECT_TRUE(Shows("3/" + std::to_string(DataCache::arrCharData.size())));
  Play(R"(until FormVS 15
          until melee 15)");
  EXPECT_EQ(VariableSystem::gameMode, GameMode::Pvp);
}

// The player's card opens the profile; a paid rename and a new nation chosen there show on the lobby at once.
// A lobby that is put away during the pick, as a screen that takes over the menu does, loses the pick's countdown
// with it: opened again, it must not show a pick that never ends and covers the way out.
TEST_F(PvpRoad, ALobbyPutAwayDuringThePickOpensAgainWithoutIt) {
  options.server = true;
  options.set.push_back("keyNamePlayer=text:Rival9");
  Play("until FormMenu 20");
  Play(kToThePvpLobby);
  Play(R"(until FormPvP/_OnClickSelectLeagues:0
          tap FormPvP/_OnClickSelectLeagues:0
          until FormPvP/_OnClickSelectHero:0 15)");
  MenuManager::Instance()->formPvp->Close();
  Play("wait 1\nopen FormPvP\nuntil FormPvP/Close 5");
}

TEST_F(PvpRoad, TheProfileChangesTheLobbysCard) {
  options.set.insert(options.set.end(), {"keyNamePlayer=text:Rival", "keyPvpCoin=int:50", "keyEndSeasonPvp2=int:1"});
  Play("until FormMenu");
  Play(kToThePvpLobby);
  Play(R"(until FormPvP/_OnClickProfile
          tap FormPvP/_OnClickProfile
          until PopupChangeInforUser
          tap PopupChangeInforUser/name
          type X
          key Return down
          key Return up
          tap PopupChangeInforUser/_OnCheckEditName
          tap PopupChangeInforUser/_OnConfirmChangeName
          tap PopupChangeInforUser/_OnClickOpenNational
          until PopupSelectNational
          tap PopupSelectNational/_OnClickSelectNational:3
          wait 0.5)");
  EXPECT_EQ(Prefs().GetInt(KeyData::keyIDNational), 3);
  EXPECT_EQ(Menu().formPvp->IdNational, 3);
  const int paid = 50 - VariableSystem::CoinPvp;
  EXPECT_GT(paid, 0);
  // The popup shows the new nation's name.
  EXPECT_TRUE(Shows(Localize(Nations::Name(3))));
  Play("tap PopupChangeInforUser/Close\nwait 0.5");
  EXPECT_TRUE(Shows("RivalX"));
  EXPECT_TRUE(Shows(std::to_string(50 - paid)));
}

TEST_F(PvpRoad, BackFromAMatchTheLobbyOpensAgain) {
  options.set.push_back("keyNamePlayer=text:Rival9");
  options.beforeStart = [] { VariableSystem::isOpenPvpModeFormGame = true; };
  Play("until FormPvP/_OnClickSelectLeagues:0 5");
  EXPECT_FALSE(VariableSystem::isOpenPvpModeFormGame);
  EXPECT_EQ(VariableSystem::gameMode, GameMode::Pvp);
  // The story is far enough on for the daily challenge, which is not offered over the lobby.
  Play("wait 1");
  EXPECT_FALSE(Menu().popupDaillyChallenge->isOpened);
  Play("tap FormPvP/Close\nuntil FormSelectMode");
}

/// A visit to the menu with a name and, when `played`, matches in leagues 0 and 3: the league of the challenge that
/// comes within a few seconds, or -1. `during` runs once the visit's start is over, before any challenge can come.
int VisitForAChallenge(std::uint64_t seed, bool played, const Callback& beforeStart = {}, const Callback& during = {}) {
  PlaytestOptions options;
  options.engine.seed = seed;
  options.set = {"keyTutorialInGame=int:1", "keyNamePlayer=text:Rival9", "keyEndSeasonPvp2=int:1"};
  if (played) options.set.insert(options.set.end(), {"keyCountMatchLeague0=int:4", "keyCountMatchLeague3=int:1"});
  options.beforeStart = beforeStart;
  ClaimCalendarOnFirstDay(options);
  Playtest game(options);
  // The start routine has run by then, and a challenge waits at least two seconds after it.
  constexpr double kStartOver = 1.5;
  game.Wait(kStartOver);
  if (during) during();
  const bool shown =
      game.WaitUntil([] { return MenuManager::Instance() && MenuManager::Instance()->formInvitePvp->isOpened; }, 9);
  return shown ? MenuManager::Instance()->formInvitePvp->IdLeague : -1;
}

// Half the visits draw a challenge, a few seconds in, for the highest league played; none comes before any is.
TEST(PvpInvitation, ComesNowAndThenForTheHighestLeaguePlayed) {
  std::uint64_t seed = 1;
  constexpr std::uint64_t kTries = 12;
  while (seed < kTries && VisitForAChallenge(seed, true) < 0) ++seed;
  ASSERT_LT(seed, kTries) << "no challenge came in " << kTries << " visits";
  EXPECT_EQ(VisitForAChallenge(seed, true), 3);
  EXPECT_EQ(VisitForAChallenge(seed, false), -1);
  // Nor does it come once the player has gone to the ape planet's screen.
  EXPECT_EQ(VisitForAChallenge(seed, true, {}, [] { MenuManager::Instance()->formApePlanet->Open(); }), -1);
}

// Back from the tower or the ape planet, whose screens open again, no challenge is drawn on that visit.
TEST(PvpInvitation, NeverComesOverAModeThatThePlayerCameBackTo) {
  constexpr std::uint64_t kVisits = 6;
  for (std::uint64_t seed = 1; seed <= kVisits; ++seed) {
    EXPECT_EQ(VisitForAChallenge(seed, true, [] { VariableSystem::isOpenPowerChallengeMode = true; }), -1) << seed;
    EXPECT_EQ(VisitForAChallenge(seed, true, [] { VariableSystem::isOpenApeMode = true; }), -1) << seed;
  }
}

}  // namespace
}  // namespace brawlora
