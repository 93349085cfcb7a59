// The PvP road by touches: a first visit that makes a profile and settles the season, a league chosen, the lobby
// left; then a challenge accepted from the menu, the timed pick, the versus intro and the fight; and a return from a
// match, which opens the lobby again.
#include "battle/match/game_manager.h"
#include "engine/scene/scene.h"
#include "engine/services/store.h"
#include "foundation/player/variable_system.h"
#include "menus/menu_manager.h"
#include "modes/pvp/form_invite_pvp.h"
#include "modes/pvp/form_pvp.h"
#include "modes/pvp/leagues.h"
#include "tests/support/play_test.h"

namespace brawlora {
namespace {

MenuManager& Menu() { return *MenuManager::Instance(); }

class PvpRoad : public PlayTest {
 protected:
  PvpRoad() {
    // Heroes 0 (E) and 7 (E1) are owned and level 6 is open, so the first league is open.
    options.set = {"keyTutorialInGame=int:1", "Char_Unlock_7=text:True", "levelStoryMax_=int:6",
                   "keyIsRemoveAds=int:1"};
  }
};

TEST_F(PvpRoad, AProfileALeagueAndAnAcceptedChallengeLeadToTheFight) {
  Play(R"(until FormMenu
          tap FormMenu/_OnClickPlay
          until FormSelectMode
          tap FormSelectMode/_OnClickPvp
          until FormPvP/_OnClickCreateName
          tap FormPvP/_OnClickCreateName
          until FormPvP/_OnClickSelectLeagues:0)");
  const std::string name = Prefs().GetString("keyNamePlayer");
  EXPECT_EQ(name.substr(0, 5), "Stick");
  EXPECT_EQ(Prefs().GetInt("keyAvtSelected", -1), 0);
  // Never having played, the player is never paid a season's close.
  EXPECT_EQ(Prefs().GetInt("keyEndSeasonPvp2"), 1);
  const int coins = Prefs().GetInt("Coins");

  Play("tap FormPvP/_OnClickSelectLeagues:0");
  EXPECT_EQ(VariableSystem::leagueMatch.luagueType, LuagueType::Beginner);
  EXPECT_EQ(VariableSystem::leagueMatch.giftMatch.PvpPoint, Leagues::All()[0].giftMatch.PvpPoint);
  Play("tap FormPvP/Close\nuntil FormSelectMode\ntap FormSelectMode/_OnClickClose\nuntil FormMenu/_OnClickPlay");

  // The menu driver brings challenges now and then; this one is brought at once.
  Menu().formInvitePvp->Init(0);
  Play(R"(until FormInvitePvp/_OnClickAccept
          tap FormInvitePvp/_OnClickAccept
          until FormPvP/_OnClickSelectHero:0 5
          tap FormPvP/_OnClickSelectHero:0
          until FormVS 15
          until melee 15)");
  EXPECT_EQ(VariableSystem::gameMode, GameMode::Pvp);
  EXPECT_EQ(VariableSystem::IDSelected, 0);
  // The pick chose hero 7, the stronger, before the player changed it.
  EXPECT_EQ(Prefs().GetInt("keyIdHeroSelectedPvp"), 7);
  Play("expect running == true\nexpect hero.maxHp > 0");
  EXPECT_EQ(Prefs().GetInt("Coins"), coins) << "nothing is paid before the result";
}

TEST_F(PvpRoad, BackFromAMatchTheLobbyOpensAgain) {
  options.set.push_back("keyNamePlayer=text:Rival9");
  options.beforeStart = [] { VariableSystem::isOpenPvpModeFormGame = true; };
  Play("until FormPvP/_OnClickSelectLeagues:0 5");
  EXPECT_FALSE(VariableSystem::isOpenPvpModeFormGame);
  EXPECT_EQ(VariableSystem::gameMode, GameMode::Pvp);
  Play("tap FormPvP/Close\nuntil FormSelectMode");
}

// Half the visits draw a challenge, a few seconds in, for the highest league played; none comes before any is.
TEST(PvpInvitation, ComesNowAndThenForTheHighestLeaguePlayed) {
  const auto visit = [](std::uint64_t seed, bool played) {
    PlaytestOptions options;
    options.engine.seed = seed;
    options.set = {"keyTutorialInGame=int:1", "keyNamePlayer=text:Rival9", "keyEndSeasonPvp2=int:1"};
    if (played) options.set.insert(options.set.end(), {"keyCountMatchLeague0=int:4", "keyCountMatchLeague3=int:1"});
    ClaimCalendarOnFirstDay(options);
    Playtest game(options);
    const bool shown =
        game.WaitUntil([] { return MenuManager::Instance() && MenuManager::Instance()->formInvitePvp->isOpened; }, 9);
    return shown ? MenuManager::Instance()->formInvitePvp->IdLeague : -1;
  };
  std::uint64_t seed = 1;
  constexpr std::uint64_t kTries = 12;
  while (seed < kTries && visit(seed, true) < 0) ++seed;
  ASSERT_LT(seed, kTries) << "no challenge came in " << kTries << " visits";
  EXPECT_EQ(visit(seed, true), 3);
  EXPECT_EQ(visit(seed, false), -1);
}

}  // namespace
}  // namespace brawlora
