/*
 * Scripted play-throughs check the PvP lobby: most tests tap and wait through the running game,
 * then compare the page's labels and panels, the stored preferences and the static VariableSystem
 * state with worked-out figures. A few tests at the start read the league and rank tables, or the
 * name check, with no game fixture. Fixtures build on each other, each appending preference
 * entries to options.set, which the tests fill before the first Play. From there the flow is the
 * name form, the league list, the search or an invitation, the hero pick and the versus page. The
 * probe gives access to page members that the tests need.
 */
#include <fmt/core.h>

#include <set>

#include "engine/services/device.h"
#include "engine/services/http.h"
#include "engine/services/store.h"
#include "engine/services/table.h"
#include "engine/ui/label.h"
#include "engine/ui/text_input.h"
#include "foundation/data/tables.h"
#include "foundation/fighters/roster.h"
#include "foundation/platform/cc_interface.h"
#include "foundation/player/data_cache.h"
#include "foundation/player/variable_system.h"
#include "menus/menu_manager.h"
#include "menus/popups/popup_gift_end_rank.h"
#include "menus/profile/player_profile.h"
#include "menus/pvp_shop/form_shop_pvp.h"
#include "menus/rewards/form_battle_pass.h"
#include "menus/rewards/form_daily_gift.h"
#include "menus/shop/form_select_pack.h"
#include "menus/shop/form_shop.h"
#include "modes/pvp/form_invite_pvp.h"
#include "modes/pvp/form_pack_vip_pvp.h"
#include "modes/pvp/form_pvp.h"
#include "modes/pvp/item_hero_pvp.h"
#include "modes/pvp/item_league_pvp.h"
#include "modes/pvp/leagues.h"
#include "modes/pvp/opponent_maker.h"
#include "modes/select/form_select_mode.h"
#include "tests/menus/menu_roads.h"
#include "tests/support/play_test.h"

namespace brawlora {

/// What the tests read of the lobby's inside.
struct PvpLobbyProbe {
  // The index is the league's position and is not checked, so the slot must exist and be filled;
  // the tests use 0, 1 and 6.
  static ItemLeaguePvp& Tile(FormPvP& lobby, int id) { return *lobby.arrItemLeague[std::size_t(id)]; }
  // The array is indexed by hero id, not by the order in which heroes are owned or admitted.
  static ItemHeroPvP& Hero(FormPvP& lobby, HeroID id) { return *lobby.arrItemPvP[std::size_t(id)]; }
  static bool LeaguesShown(FormPvP& lobby) { return lobby.objPopupLuagues->IsActiveSelf(); }
  static bool NameFormShown(FormPvP& lobby) { return lobby.popupCreateName->IsActiveSelf(); }
  static bool PickShown(FormPvP& lobby) { return lobby.objPopupSelectHero->IsActiveSelf(); }
  static bool Loading(FormPvP& lobby) { return lobby.objLoading->IsActiveSelf(); }
  static bool Searching(FormPvP& lobby) { return lobby.popupFindPlayer->IsActiveSelf(); }
  static bool NoInternetShown(FormPvP& lobby) { return lobby.popupCheckInternet->IsActiveSelf(); }
  static std::string Rank(FormPvP& lobby) { return lobby.txtPvpRank->Text(); }
  // Hands the body straight to the reply handler as a status 200, so a test can try well-formed
  // and broken answers without a request.
  static void RankReply(FormPvP& lobby, std::string body) { lobby.OnCallbackYourRank({.status = 200, .body = body}); }
  static void RankFailed(FormPvP& lobby) { lobby.OnErrorCallbackYourRank({.error = "timed out"}); }
  static std::string PlayerWinRate(FormPvP& lobby) { return lobby.playerCorner_.txtWinRate->Text(); }
  static std::string MatchesWon(FormPvP& lobby) { return lobby.txtMatchWon->Text(); }
  static std::string Note(FormPvP& lobby) { return lobby.txtNote->Text(); }
  // The false selects the opponent's side of SetInfor, which must leave the chosen hero's power
  // alone.
  static void ShowOpponentHero(FormPvP& lobby, HeroID id) { lobby.SetInfor(id, false); }
  static bool OpponentRevealed(FormPvP& lobby) { return lobby.objArrowEnemy->IsActiveSelf(); }
  // std::stoi throws when the label does not start with a number, so read it while the invitation
  // shows its countdown.
  static int Countdown(FormInvitePvp& invite) { return std::stoi(invite.txtTime->Text()); }
  static std::string Title(FormPackVipPvp& pack) { return pack.txtTitleVip->Text(); }
  // The two panels are alternatives, so both are tested: the review one on and the normal one off.
  // With no ticks in the array all_of holds, and the panels alone then decide.
  static bool ReviewBenefitsShown(FormPackVipPvp& pack) {
    return pack.objInforHUman->IsActiveSelf() && !pack.objInforNormal->IsActiveSelf() &&
           std::ranges::all_of(pack.arrObjTickHuman, [](const Ref<GameObject>& tick) { return tick->IsActiveSelf(); });
  }
  // A purchase swaps one button for the other; testing both catches a page that shows the two
  // together.
  static bool Bought(FormPackVipPvp& pack) { return pack.objBtnOk->IsActiveSelf() && !pack.objBtnBuy->IsActiveSelf(); }
};

namespace {

using Probe = PvpLobbyProbe;

// Dereferences the singleton, so the menu must exist first; the tests reach FormMenu before they
// call this.
MenuManager& Menu() { return *MenuManager::Instance(); }

TEST(LeagueTable, HoldsSevenLeaguesWithTheirCardsAndALadderOfNineteenRanks) {
  const std::vector<League>& leagues = Leagues::All();
  // The two size checks are assertions because the loop below indexes the cards with the leagues'
  // own index.
  ASSERT_EQ(leagues.size(), kEnumCount<LuagueType>);
  ASSERT_EQ(Leagues::Cards().size(), leagues.size());
  for (std::size_t i = 0; i < leagues.size(); ++i) {
    const League& league = leagues[i];
    // A league's place in the list equals its enum value. Code that writes Leagues::All()[2] for
    // league 2 depends on this.
    EXPECT_EQ(ToIndex(league.luagueType), int(i));
    EXPECT_EQ(league.lstBgOppnentData.size(), kEnumCount<TypeOppnent>) << i;
    const RewardGiftCard& cards = Leagues::Cards()[i];
    EXPECT_EQ(cards.typeGiftCard.size(), 3u) << i;
    EXPECT_EQ(Leagues::FirstPickWeights(league.luagueType).size(), 3u) << i;
    // A stronger league pays more for a win, and for each win at the season's close.
    if (i > 0) {
      EXPECT_GT(league.giftMatch.giftCoins, leagues[i - 1].giftMatch.giftCoins) << i;
      EXPECT_GT(league.baseCoinGift, leagues[i - 1].baseCoinGift) << i;
    }
  }
  const std::vector<PvpRankRow>& ladder = OpponentMaker::Ranks();
  // Stops the test on a wrong size, since front and back of an empty vector are undefined.
  ASSERT_EQ(ladder.size(), 19u);
  EXPECT_EQ(NameOf(ladder.front().rank), "E");
  EXPECT_EQ(NameOf(ladder.back().rank), "SSL");
}

// Each case damages one fragment of a real table and reads the result again, expecting the
// reader's exception to name the field and the problem.
TEST(LeagueTable, AFaultIsNamed) {
  const auto faultOf = [](const char* file, const std::string& from, const std::string& to) {
    // The fragments are searched in the dumped text, not in the file as it is laid out, so they
    // must follow the dump's spacing and key order.
    std::string text = TableRow::Load(file).Raw().Dump();
    const std::size_t at = text.find(from);
    // A fragment that no longer occurs is named here; replace would then throw for the position
    // npos, outside the try below. Only the first occurrence is changed.
    EXPECT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
    try {
      if (std::string_view(file).ends_with("leagues.json")) {
        Leagues::ReadLeagues(TableRow::Parse(text, file));
      } else {
        OpponentMaker::ReadRanks(TableRow::Parse(text, file));
      }
    } catch (const std::exception& error) {
      return std::string(error.what());
    }
    // Reached when the reader accepts the damaged table. The text contains none of the expected
    // problems, so the case fails.
    return std::string("no fault");
  };
  constexpr const char* kLeagues = "tables/leagues.json";
  constexpr const char* kRanks = "tables/pvp_ranks.json";
  // Each row holds the file, the fragment, its replacement and part of the expected message.
  // Descending order is not the only bad range: [3,3] turned into [3,5] ascends and must still be
  // refused. In the last row bpMax drops to 10, under the 5100 that the message gives as its
  // limit.
  for (const auto& [file, from, to, problem] :
       {std::tuple{kLeagues, R"("Amateur")", R"("ProPlayer")", "league: is out of order"},
        {kLeagues, R"("range":[200,450])", R"("range":[450,200])", "range: is no range to draw from"},
        {kLeagues, R"("range":[3,3])", R"("range":[3,5])", "range: is no range to draw from"},
        {kLeagues, R"("Weak":[0.7,0.85])", R"("Weak":[0.85,0.7])", "Weak: is no range of factors"},
        {kLeagues, R"("ranks":["E","E1","D","D1"])", R"("ranks":[])", "ranks: admits no rank"},
        {kRanks, R"("rank":"E1")", R"("rank":"D")", "rank: is out of the order of the multipliers"},
        {kRanks, R"("bpMin":6700)", R"("bpMin":10)", "bpMin: falls below the rank before it"},
        {kRanks, R"("bpMax":20400)", R"("bpMax":10)", "bpMax: 10 is outside 5100"}}) {
    // The second call to faultOf runs only when the check fails, to print the message that came
    // instead.
    EXPECT_NE(faultOf(file, from, to).find(problem), std::string::npos) << faultOf(file, from, to);
  }
}

// Heroes that every player owns from the start are owned for good; otherwise a league must admit whatever a rank
// condition of its own can be met with.
TEST(LeagueTable, ALeaguesConditionsImplyOwningAHeroThatItAdmits) {
  const Roster& roster = Roster::Get();
  // The first set takes the rank of each hero in the roster, the second only those of heroes
  // unlocked from the start.
  std::set<RankID> ranks, startingRanks;
  for (const RosterEntry& hero : roster.heroes) ranks.insert(hero.rank);
  for (const CharacterData& hero : Tables::Heroes().listCharacterData) {
    if (hero.isUnlock) startingRanks.insert(roster.Hero(hero.id).rank);
  }
  // With an empty set no league would count as admitting a starting hero, and the shortcut below
  // would never apply.
  ASSERT_FALSE(startingRanks.empty());
  for (const League& league : Leagues::All()) {
    const bool admitsAStartingHero =
        std::ranges::any_of(startingRanks, [&](RankID rank) { return league.Admits(rank); });
    // A player already owns a hero for such a league, so its conditions need not prove it.
    if (admitsAStartingHero) continue;
    bool hasRankCondition = false;
    for (const ConditionLeague& condition : league.condition) {
      if (condition.conditionType != ConditionType::HaveHeroByRank &&
          condition.conditionType != ConditionType::HaveHeroByRankOrRank) {
        continue;
      }
      hasRankCondition = true;
      for (const RankID rank : ranks) {
        const std::string_view name = NameOf(rank);
        // A condition is met by part of a rank's name: the value "S" is met by "SS" and "SSL" too.
        // The empty second value must be left out, because find returns 0 for an empty string and
        // each rank would then seem to match.
        const bool meets = name.find(condition.value) != name.npos ||
                           (!condition.value2.empty() && name.find(condition.value2) != name.npos);
        // Written as an implication: a rank that does not meet the condition proves nothing and
        // passes, while one that does must be admitted by the league.
        EXPECT_TRUE(!meets || league.Admits(rank)) << NameOf(league.luagueType) << " is opened by " << name;
      }
    }
    EXPECT_TRUE(hasRankCondition) << NameOf(league.luagueType) << " may open with no hero that it admits";
  }
}

// In UTF-8 the accented and Chinese letters take several bytes each, so a check of single bytes
// against ASCII would refuse names that must pass. Dot, space, at sign and underscore each make a
// name special.
TEST(PlayerProfile, OnlyLettersAndDigitsOfAnyScriptMakeAName) {
  for (const auto& [name, special] : {std::pair{"Stick123", false},
                                      {"Ngọc", false},
                                      {"勇者7", false},
                                      {"Zoë", false},
                                      {"a.b", true},
                                      {"two words", true},
                                      {"mail@me", true},
                                      {"x_y", true}}) {
    EXPECT_EQ(Profile::HasSpecialCharacter(name), special) << name;
  }
}

// Base of the lobby fixtures. Its constructor assigns options.set and the derived ones append;
// base constructors run first, so the entries here survive.
class PvpLobby : public PlayTest {
 protected:
  PvpLobby() {
    // Heroes 0 (E) and 7 (E1) are owned and level 6 is open: the first league opens, the second does not.
    options.set = {"keyTutorialInGame=int:1", "Char_Unlock_7=text:True", "levelStoryMax_=int:6"};
  }
  // With a stored name the lobby opens on the league list instead of the name form. Call it before
  // Open, as the entry is a starting preference.
  void Named() { options.set.push_back("keyNamePlayer=text:Rival9"); }
  // Walks from the menu into the lobby, waits 0.6 seconds and returns the page that the menu
  // manager holds.
  FormPvP& Open() {
    Play("until FormMenu");
    Play(kToThePvpLobby);
    Play("wait 0.6");
    return *Menu().formPvp;
  }
};

TEST_F(PvpLobby, AFirstVisitAsksForANameAndRefusesOneWithOtherCharacters) {
  FormPvP& lobby = Open();
  EXPECT_TRUE(Probe::NameFormShown(lobby));
  EXPECT_FALSE(Probe::LeaguesShown(lobby));
  // The suggestion is "Stick" and a digit for each of the device identifier's last ten characters.
  EXPECT_EQ(Profile::RandomNameStick().size(), 15u);

  TextInput& input = *lobby.Owner().GetInChildren<TextInput>();
  // The entry lets a dot through, as an address may have one; the confirmation does not.
  for (const std::string refused : {"Dot.ted", ""}) {
    input.SetText(refused);
    Play("tap FormPvP/_OnClickCreateName");
    // Tests for the key itself, not its value: storing the empty name would otherwise look the
    // same as storing nothing.
    EXPECT_FALSE(Prefs().HasKey("keyNamePlayer")) << refused;
    EXPECT_TRUE(Probe::NameFormShown(lobby));
  }
  input.SetText("Rival7");
  Play("tap FormPvP/_OnClickCreateName\nwait 0.2");
  EXPECT_EQ(Prefs().GetString("keyNamePlayer"), "Rival7");
  // The default of -1 tells a stored nation 0 from a nation that was never stored.
  EXPECT_EQ(Prefs().GetInt("keyIDNational", -1), 0);
  EXPECT_FALSE(Probe::NameFormShown(lobby));
  EXPECT_TRUE(Probe::LeaguesShown(lobby));
}

TEST_F(PvpLobby, EachLeagueOpensWhenAllItsConditionsHold) {
  Named();
  options.set.insert(options.set.end(), {"Char_Unlock_6=text:True", "keyCountMatchWinLeague0=int:10"});
  FormPvP& lobby = Open();
  ASSERT_TRUE(Probe::LeaguesShown(lobby));
  // Owned: 0 (E), 6 (SS), 7 (E1); level 6 is open; ten wins in the first league.
  const auto condition = [](ConditionType type, std::string value, std::string value2 = "") {
    return ConditionLeague{type, std::move(value), std::move(value2)};
  };
  using enum ConditionType;
  // Three owned heroes meet "3" but not "4". With level 6 open, level 5 is passed and 6 is not;
  // "six", which is no number, does not hold the league back. PassPointNextLeague looks at the
  // league before: league 1 counts the ten wins of league 0, so 10 is met and 11 is not, while
  // league 0 has none before it and fails even "0". Rank "S" is met by hero 6's SS, and an empty
  // second rank adds no match.
  for (const auto& [test, league, met] : {std::tuple{condition(NeedHaveHero, "3"), 0, true},
                                          {condition(NeedHaveHero, "4"), 0, false},
                                          {condition(HaveHeroByRank, "S"), 0, true},
                                          {condition(HaveHeroByRank, "U"), 0, false},
                                          {condition(PassLevel, "5"), 0, true},
                                          {condition(PassLevel, "6"), 0, false},
                                          {condition(PassLevel, "six"), 0, true},
                                          {condition(PassPointNextLeague, "10"), 1, true},
                                          {condition(PassPointNextLeague, "11"), 1, false},
                                          {condition(PassPointNextLeague, "0"), 0, false},
                                          {condition(HaveHeroByRankOrRank, "U", "SS"), 0, true},
                                          {condition(HaveHeroByRankOrRank, "U", ""), 0, false}}) {
    EXPECT_EQ(FormPvP::IsConditionMet(test, league), met) << NameOf(test.conditionType) << " " << test.value;
  }
  // Read from the running game, so a change to the heroes' figures does not break the test. Equal
  // power meets the condition; one more does not.
  const int strongest = VariableSystem::StrongestHeroBP;
  EXPECT_TRUE(FormPvP::IsConditionMet(condition(StrongestHeroBP, std::to_string(strongest)), 0));
  EXPECT_FALSE(FormPvP::IsConditionMet(condition(StrongestHeroBP, std::to_string(strongest + 1)), 0));

  // The table: the first league opens; the second needs level 20 and a rank C hero as well.
  EXPECT_FALSE(Probe::Tile(lobby, 0).IsLocked());
  EXPECT_TRUE(Probe::Tile(lobby, 1).IsLocked());
  // The ten seeded wins stand before the slash and the league's target after it; a league without
  // a target shows its wins alone.
  EXPECT_EQ(Probe::Tile(lobby, 0).txtWinRate->Text(), "10/10");
  EXPECT_EQ(Probe::Tile(lobby, 6).txtWinRate->Text(), "0") << "the last league has no target";
  // ErrorOf gives the script's error, so a text that is not empty means the tap was refused.
  EXPECT_EQ(ErrorOf("tap FormPvP/_OnClickSelectLeagues:1").empty(), false) << "a lock covers its league";

  ItemLeaguePvp& locked = Probe::Tile(lobby, 1);
  // The same button works as a switch: the first tap puts the conditions in place of the lock, the
  // second hides them again.
  Play("tap FormPvP/_OnClickInforLock:1");
  EXPECT_TRUE(locked.objInforLock->IsActiveSelf());
  EXPECT_FALSE(locked.imgLock->IsActiveSelf());
  Play("tap FormPvP/_OnClickInforLock:1");
  EXPECT_FALSE(locked.objInforLock->IsActiveSelf());
  EXPECT_TRUE(locked.imgInfor->IsActiveSelf());

  // Choosing a league also copies its type and its match reward into the static leagueMatch, which
  // the later pages read.
  Play("tap FormPvP/_OnClickSelectLeagues:0");
  EXPECT_EQ(lobby.IdLeagueCurrent, 0);
  EXPECT_EQ(VariableSystem::leagueMatch.luagueType, LuagueType::Beginner);
  EXPECT_EQ(VariableSystem::leagueMatch.giftMatch.giftCoins, Leagues::All()[0].giftMatch.giftCoins);
  EXPECT_FALSE(Probe::LeaguesShown(lobby));
}

// With no internet the search stops at its notice; a retry that fails again takes its indicator away, and the search
// can be left for the leagues.
TEST_F(PvpLobby, OfflineTheSearchWaitsForARetryAndCanBeLeft) {
  // This fixture leaves options.server unset, unlike the rank test, which turns it on and gets an
  // answer.
  Named();
  FormPvP& lobby = Open();
  Play("tap FormPvP/_OnClickSelectLeagues:0\nuntil FormPvP/_OnRetryConnect 10");
  EXPECT_TRUE(Probe::NoInternetShown(lobby));
  EXPECT_FALSE(Probe::Loading(lobby));
  Play("tap FormPvP/_OnRetryConnect");
  EXPECT_TRUE(Probe::Loading(lobby));
  EXPECT_FALSE(Probe::NoInternetShown(lobby));
  Play("until FormPvP/_OnRetryConnect 7");
  EXPECT_FALSE(Probe::Loading(lobby)) << "a failed retry leaves no indicator behind";
  // The search page stays open beneath the notice, which is what still lets the player leave it.
  EXPECT_TRUE(Probe::Searching(lobby));
  Play("tap FormPvP/_OnLeaveSearch\nwait 0.2");
  EXPECT_FALSE(Probe::Searching(lobby));
  EXPECT_FALSE(Probe::NoInternetShown(lobby));
  EXPECT_TRUE(Probe::LeaguesShown(lobby));
  // Leaving must end the search, not go on to the hero pick.
  EXPECT_FALSE(Probe::PickShown(lobby));
}

class PvpSeason : public PvpLobby {
 protected:
  PvpSeason() { Named(); }

  // Seeds the balances and win counters, opens the lobby and checks what the season's close adds.
  // It must be the first step of a test, since the values go in as starting preferences.
  // keyEndSeasonPvp2 is not seeded, so the close is still due. The first league gets one match
  // more than its wins, so pay by matches played would give other totals.
  void ExpectClosePays(int winsFirst, int winsThird, int coins, int pvpCoins) {
    options.set.insert(options.set.end(), {"Coins=int:100", "keyPvpCoin=int:5", "keyPvpPointNewSeason=double:40",
                                           fmt::format("keyCountMatchWinLeague0=int:{}", winsFirst),
                                           fmt::format("keyCountMatchLeague0=int:{}", winsFirst + 1),
                                           fmt::format("keyCountMatchWinLeague2=int:{}", winsThird),
                                           fmt::format("keyCountMatchLeague2=int:{}", winsThird)});
    Open();
    Play("until PopupGiftEndRank");
    EXPECT_EQ(Prefs().GetInt("Coins"), 100 + coins);
    EXPECT_EQ(Prefs().GetInt("keyPvpCoin"), 5 + pvpCoins);
    // The close leaves this mark at 1 and takes the season's points from 40 back to 0.
    EXPECT_EQ(Prefs().GetInt("keyEndSeasonPvp2"), 1);
    EXPECT_EQ(Prefs().GetDouble("keyPvpPointNewSeason"), 0);
  }
};

// League 0 pays 75 coins and 0.5 PvP coins a win at the close, league 2 350 and 1.5.
TEST_F(PvpSeason, AFewWinsArePaidTheFloorOnce) {
  // Three wins come to 3 x 75 = 225 coins and 3 x 0.5 = 1.5 PvP coins; the floors lift these to
  // 2000 and 2.
  ExpectClosePays(3, 0, 2000, 2);
  // The counters stay, and a second visit pays nothing.
  Play("tap PopupGiftEndRank/Close\ntap FormPvP/Close\nuntil FormSelectMode\ntap FormSelectMode/_OnClickPvp\nwait 1");
  EXPECT_EQ(Prefs().GetInt("Coins"), 100 + 2000);
  // The wins are still stored, so it is not an emptied counter that keeps the second visit from
  // paying again.
  EXPECT_EQ(Prefs().GetInt("keyCountMatchWinLeague0"), 3);
}

// The totals of 7225 coins and 31 PvP coins are above the floors of 2000 and 2, so the rates alone
// decide.
TEST_F(PvpSeason, ManyWinsArePaidEachLeaguesRate) {
  // 3 x 75 + 20 x 350 coins; int(1.5) + int(30) PvP coins.
  ExpectClosePays(3, 20, 225 + 7000, 1 + 30);
}

// The first visit marks the close as done although there was nothing to pay, so wins gained later
// find it already settled.
TEST_F(PvpSeason, APlayerWhoVisitsBeforeEverPlayingIsNeverPaidAClose) {
  FormPvP& lobby = Open();
  EXPECT_EQ(Prefs().GetInt("keyEndSeasonPvp2"), 1);
  // With no match played the rate is 0, a case that a plain division of wins by matches could not
  // give.
  EXPECT_EQ(lobby.winRate, 0);
  // Written to the store while the game runs: the rate of 100 at the end shows that the second
  // visit reads the counters afresh, 12 wins in 12 matches.
  Prefs().SetInt("keyCountMatchWinLeague0", 12);
  Prefs().SetInt("keyCountMatchLeague0", 12);
  const int coins = Prefs().GetInt("Coins");
  Play("tap FormPvP/Close\nuntil FormSelectMode\ntap FormSelectMode/_OnClickPvp\nwait 1");
  EXPECT_EQ(Prefs().GetInt("Coins"), coins);
  EXPECT_FALSE(Menu().popupGiftEndRank->isOpened);
  EXPECT_EQ(lobby.winRate, 100);
}

TEST_F(PvpSeason, TheRankIsThePlayersRowOrElseADashOrFailedMoreThanAThousand) {
  // The local server has no profile of this player yet.
  options.server = true;
  FormPvP& lobby = Open();
  Play("wait 1");
  EXPECT_EQ(Probe::Rank(lobby), "-");
  const std::string me = Device().identifier;
  // The doubled braces are fmt's escape for single ones. The player's row comes second, so it must
  // be found by its Id and not by its position; its number arrives as text and is kept as an
  // integer too.
  Probe::RankReply(
      lobby, fmt::format(R"({{"data":[{{"Id":"other","row_number":"3"}},{{"Id":"{}","row_number":"12"}}]}})", me));
  EXPECT_EQ(Probe::Rank(lobby), "12");
  EXPECT_EQ(lobby.yourRank, 12);
  // Answers without the player's row, empty, not JSON or of the wrong shape must neither throw nor
  // wipe the rank already shown.
  for (const std::string other : {R"({"data":[{"Id":"other","row_number":"3"}]})", "", "data", "{\"data\":5}", "[1,2]",
                                  "{\"data\":[{\"Id\":null}]}"}) {
    Probe::RankReply(lobby, other);
    EXPECT_EQ(Probe::Rank(lobby), "12") << other;
  }
  Probe::RankFailed(lobby);
  // A failed request, unlike an odd answer, does replace the rank shown before.
  EXPECT_EQ(Probe::Rank(lobby), ">1000");
}

class PvpPick : public PvpLobby {
 protected:
  PvpPick() {
    // Owned: 0 (E), 7 (E1, two breakthroughs) and 5 (S), which the first league does not admit; 1 (D) is not owned.
    // Two wins in three matches, all in the first league.
    Named();
    options.set.insert(options.set.end(),
                       {"Char_Unlock_5=text:True", "Char_IndexBreakthrough_7=int:2", "keyCountMatchLeague0=int:3",
                        "keyCountMatchWinLeague0=int:2", "keyEndSeasonPvp2=int:1"});
  }
  /// By the invitation, which goes to the pick with no search.
  FormPvP& Invited(int league) {
    Play("until FormMenu\nwait 0.2");
    Menu().formInvitePvp->Init(league);
    Play("tap FormInvitePvp/_OnClickAccept");
    // Returns before the pick is open, with the loading indicator still up; the caller has to wait
    // for the pick.
    return *Menu().formPvp;
  }
  // Works out a hero's power apart from the lobby and without breakthroughs. For example, health
  // 100 and attack 10 give 300 + 500 = 800, which a rank ratio of 1.5 makes 1200. The rank index
  // is held at 17 at most, so higher values share that ratio, and the product is truncated.
  static int MeasureOf(HeroID id) {
    const CharacterData& hero = DataCache::arrCharData[std::size_t(id)];
    return TruncateToInt(
        (hero.Health() * 3 + hero.Attack() * 50) *
        VariableSystem::lstRatioBP[std::size_t(std::min(VariableSystem::SetValueRank(hero.rank), 17))]);
  }
};

TEST_F(PvpPick, OnlyOwnedHeroesThatTheLeagueAdmitsCanBeChosenUntilTheCountdownEnds) {
  FormPvP& lobby = Invited(0);
  EXPECT_TRUE(Probe::Loading(lobby));
  Play("wait 2.1");
  ASSERT_TRUE(Probe::PickShown(lobby));
  EXPECT_FALSE(Probe::Loading(lobby)) << "the loading indicator goes when the pick opens";
  // The strongest admitted hero is chosen for the player, and stored.
  EXPECT_EQ(lobby.IdSelect, 7);
  EXPECT_EQ(Prefs().GetInt("keyIdHeroSelectedPvp"), 7);
  // Two separate reasons for refusal: hero 5 is owned but its rank is not admitted, while hero 1
  // is not owned at all.
  EXPECT_TRUE(Probe::Hero(lobby, 5).isCannotSelected);
  EXPECT_FALSE(Probe::Hero(lobby, 1).isUnlock);
  // The note shows a plus where the rank names in the table have a 1, so E1 reads as E+.
  EXPECT_EQ(Probe::Note(lobby), "Ranks allowed in this league: E, E+, D, D+");
  // Two wins in three matches are 66.67 percent, and the label drops the fraction.
  EXPECT_EQ(Probe::PlayerWinRate(lobby), "66%");
  EXPECT_EQ(Probe::MatchesWon(lobby), "2/3");

  for (const HeroID refused : {5, 1}) {
    Play(fmt::format("tap FormPvP/_OnClickSelectHero:{}", refused));
    EXPECT_EQ(lobby.IdSelect, 7) << refused;
  }
  // Hero 7's two breakthroughs raise the power shown, and a hero without any has no factor.
  EXPECT_FLOAT_EQ(lobby.factorMoreBreakThourgh, Tables::Ingame().BreakThroughAt(2).factorBP);
  // The figure is cut twice: MeasureOf truncates the plain power, then the product with the factor
  // is truncated again. Multiplying before the first cut could differ by a point.
  EXPECT_EQ(VariableSystem::leagueMatch.BPPlayer, TruncateToInt(lobby.factorMoreBreakThourgh * float(MeasureOf(7))));
  Play("tap FormPvP/_OnClickSelectHero:0");
  EXPECT_EQ(lobby.IdSelect, 0);
  // Zero stands for no factor here, not for a multiplier: the power below stays at the hero's
  // plain measure.
  EXPECT_EQ(lobby.factorMoreBreakThourgh, 0);
  EXPECT_EQ(lobby.battlePowerSelected, MeasureOf(0));
  EXPECT_EQ(VariableSystem::leagueMatch.BPPlayer, MeasureOf(0));

  // The opponent's preview leaves the player's figures alone.
  Probe::ShowOpponentHero(lobby, 5);
  EXPECT_EQ(lobby.battlePowerSelected, MeasureOf(0));
  EXPECT_EQ(VariableSystem::leagueMatch.BPPlayer, MeasureOf(0));

  Play("wait 10");
  EXPECT_EQ(lobby.timeCountdown, 0);
  Play("tap FormPvP/_OnClickSelectHero:7");
  // The tap itself goes through, but once the countdown is at 0 it must not change the hero.
  EXPECT_EQ(lobby.IdSelect, 0) << "too late";
  // Revealed, the opponent has been sized from the hero that fights, whose power the result will show.
  Play("wait 1.2");
  ASSERT_TRUE(Probe::OpponentRevealed(lobby));
  EXPECT_EQ(lobby.battlePowerSelected, MeasureOf(0));
  EXPECT_EQ(VariableSystem::leagueMatch.BPPlayer, MeasureOf(0));
  // The league's stored counters, two wins in three matches, travel with the match.
  EXPECT_EQ(VariableSystem::leagueMatch.matchWinInLeague, 2);
  EXPECT_EQ(VariableSystem::leagueMatch.matchPlayedInLeague, 3);
  Play("until FormVS 5");
  EXPECT_EQ(VariableSystem::IDSelected, 0);
  EXPECT_EQ(VariableSystem::gameMode, GameMode::Pvp);
  EXPECT_EQ(VariableSystem::leagueMatch.luagueType, LuagueType::Beginner);
}

// Built on PvpLobby because PvpPick seeds three matches, while this case needs none: 0 of 0 must
// show as 0%.
TEST_F(PvpLobby, APlayerWithNoMatchShowsNoWinsInThePick) {
  Named();
  Play("until FormMenu\nwait 0.2");
  Menu().formInvitePvp->Init(0);
  Play("tap FormInvitePvp/_OnClickAccept\nuntil FormPvP/_OnClickSelectHero:0 5");
  FormPvP& lobby = *Menu().formPvp;
  EXPECT_EQ(Probe::PlayerWinRate(lobby), "0%");
  EXPECT_EQ(Probe::MatchesWon(lobby), "0/0");
  EXPECT_EQ(lobby.winRatePlayer, 0);
}

TEST_F(PvpPick, AnInvitationStandsThirtySecondsAndAcceptingClosesThePagesBelow) {
  Play("until FormMenu\ntap FormMenu/_OnClickPlay\nuntil FormSelectMode");
  FormInvitePvp& invite = *Menu().formInvitePvp;
  invite.Init(2);
  Play("wait 0.1");
  // The label rounds down to whole seconds: after 0.1 of 30 seconds, 29.9 are left and it reads
  // 29. For the same reason it reads 0 at 29.1 seconds, while the invitation still stands.
  EXPECT_EQ(Probe::Countdown(invite), 29);
  Play("wait 29");
  EXPECT_TRUE(invite.isOpened && !invite.IsClosing());
  EXPECT_EQ(Probe::Countdown(invite), 0);
  Play("wait 1");
  // Closing takes some time, so a page on its way out counts as well as one already gone.
  EXPECT_TRUE(invite.IsClosing() || !invite.isOpened);

  Play("wait 1");
  // The same page object is used again, once the wait above has let it close; Init starts a new
  // invitation on it.
  invite.Init(2);
  Play("tap FormInvitePvp/_OnClickAccept\nwait 0.7");
  EXPECT_FALSE(Menu().formSelectMode->isOpened);
  EXPECT_TRUE(Menu().formPvp->isOpened);
  EXPECT_EQ(Menu().formPvp->IdLeagueCurrent, 2) << "the invitation does not test the lock";
  EXPECT_EQ(VariableSystem::leagueMatch.giftMatch.giftCoins, Leagues::All()[2].giftMatch.giftCoins);
  EXPECT_FALSE(Probe::LeaguesShown(*Menu().formPvp));
}

// A challenge can come over any page of the menu; accepted, it clears the way to the pick.
TEST_F(PvpPick, AnAcceptedInvitationLeavesNoPageOverThePick) {
  Play("until FormMenu\nwait 0.2");
  const std::vector<FormBase*> pages{Menu().formShop.Get(), Menu().formDailyGift.Get(), Menu().formBattlePass.Get(),
                                     Menu().formShopPvp.Get(), Menu().formPackVip.Get()};
  for (FormBase* page : pages) page->Open();
  Play("wait 0.6");
  Menu().formInvitePvp->Init(0);
  Play("tap FormInvitePvp/_OnClickAccept\nwait 2.5");
  // A page that is still closing passes, since it no longer holds its place over the pick.
  for (FormBase* page : pages) EXPECT_FALSE(page->isOpened && !page->IsClosing()) << page->Owner().name;
  // The tap fails the script if something still covers the button, so it tests the way to the pick
  // as a player would.
  Play("tap FormPvP/_OnClickSelectHero:0");
  EXPECT_EQ(Menu().formPvp->IdSelect, 0);
}

TEST_F(PvpPick, TheVipPackIsGrantedOnceAndFramesTheCard) {
  Play("until FormMenu");
  Play(kToThePvpLobby);
  Play("tap FormPvP/_OnClickVip\nuntil FormPackVipPvp");
  FormPackVipPvp& pack = *Menu().formPackVip;
  EXPECT_FALSE(Probe::Bought(pack));
  const int coins = Prefs().GetInt("keyPvpCoin");
  // The store's success callback is run twice, and the coins below must rise by one purchase only.
  for (int grant = 0; grant < 2; ++grant) pack.CallbackSuccessBuyVip();
  EXPECT_EQ(Prefs().GetInt("keyPvpCoin"), coins + FormPackVipPvp::kPvpCoinsOnPurchase);
  EXPECT_EQ(Prefs().GetInt("keyVipPvp"), 1);
  EXPECT_TRUE(Probe::Bought(pack));
  EXPECT_EQ(Probe::Title(pack), "VIP PVP");
  Play("until PopupGetCoinPvp");
  EXPECT_FALSE(ErrorOf("tap FormPvP/_OnClickVip").empty()) << "the lobby offers the pack only without it";

  // The review presentation has no PvP coins to speak of: its own title and benefits.
  CC_Interface::current->isForReview = true;
  // The page is opened again after the flag changes, and this is when it takes the other title and
  // benefits.
  pack.Open();
  EXPECT_EQ(Probe::Title(pack), "VIP");
  EXPECT_TRUE(Probe::ReviewBenefitsShown(pack));
}

// The review presentation sells the pack from its list of offers, which stops offering it once it is bought.
TEST_F(PvpLobby, TheReviewListOffersThePackUntilItIsBought) {
  Play("until FormMenu\nwait 0.2");
  CC_Interface::current->isForReview = true;
  FormSelectPack& list = *Menu().formSelectPackHuman;
  list.Open();
  Play("wait 0.6\ntap FormSelectPack/_OnClickVip\nuntil FormPackVipPvp");
  // Has to hold first, or the check after the purchase would pass for a pack that was never
  // offered.
  ASSERT_TRUE(list.objPackVip->IsActiveSelf());
  Menu().formPackVip->CallbackSuccessBuyVip();
  // The list is still open and is not opened again, so the purchase itself must withdraw the
  // offer.
  EXPECT_FALSE(list.objPackVip->IsActiveSelf());
  EXPECT_EQ(Prefs().GetInt("keyVipPvp"), 1);
}

}  // namespace
}  // namespace brawlora
