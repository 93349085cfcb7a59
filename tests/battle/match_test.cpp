/*
 * Checks the rules of a whole match: intro and countdown, the display of each mode, pause, slow
 * motion, revive, tutorial and the buttons. Begin starts a battle from its command arguments and
 * returns once the match runs, with the enemy held still by isTesting; tests about the time before
 * that call Play directly. Several tests clear isStartMatch or isRunningTime by hand to stand in
 * for a match that has stopped. Time matters throughout, as Play's waits move the fight and its
 * timers forward between checks.
 */
#include "battle/arena/arena.h"
#include "battle/controls/button_skill_canvas.h"
#include "battle/hud/countdown.h"
#include "engine/ui/label.h"
#include "foundation/fighters/fighter_figure.h"
#include "foundation/platform/links.h"
#include "foundation/player/variable_system.h"
#include "foundation/ui/kit/displays.h"
#include "menus/profile/nations.h"
#include "modes/ape_planet/data_ape_planet_mode.h"
#include "modes/souls/form_shop_special.h"
#include "modes/tower/popup_select_item.h"
#include "tests/battle/match_fixture.h"

namespace brawlora {
namespace {

TEST_F(MatchTest, TheControlsWaitForTheIntro) {
  // Begin would wait out the very intro under test. The two waits place its end between 3.8 and
  // 4.2 s.
  Play(R"(battle story
          wait 3.8
          expect running == false)");
  // Before the match runs a press is refused with an error, while the same press further down is
  // accepted.
  EXPECT_NE(ErrorOf("tap melee"), "");
  Play(R"(wait 0.4
          expect running == true
          expect hero.x == -4
          tap melee)");
}

TEST_F(MatchTest, EachModeHasItsOwnHudAndItFitsEveryScreen) {
  struct Row {
    const char* mode;
    bool pause, clock, flags;
    Vec2 screen;
  };
  // The nationality has to be among the options before Game() is first called, so that the pvp row
  // finds flag 7 for the player.
  options.set.push_back("keyIDNational=int:7");
  for (const Row& row : {Row{"story", true, true, false, {1024, 768}},
                         {"versus", true, false, false, {2520, 1080}},
                         {"training", true, false, false, {1280, 720}},
                         {"pvp", false, false, true, {1024, 768}},
                         {"challenge", false, false, false, {1280, 800}},
                         {"tower level=2", true, false, false, {1920, 1080}},
                         {"ape", true, false, false, {1280, 720}}}) {
    SCOPED_TRACE(row.mode);
    Game();
    Engine::Current().SetScreenSize(row.screen);
    Begin(std::string(row.mode) + " breakthrough=1");
    Play(
        fmt::format("wait 1\nclean\nexpect buttons {} pause\nexpect buttons has special", row.pause ? "has" : "lacks"));
    EXPECT_EQ(Match().txtTimer->IsLive(), row.clock);
    EXPECT_EQ(Match().imgNationalPlayer->IsLive(), row.flags);
    EXPECT_EQ(Match().imgNationalBot->IsLive(), row.flags);
    // The pictures are compared just for the row that shows flags, which is pvp.
    if (!row.flags) continue;
    EXPECT_EQ(Match().imgNationalPlayer->GetPicture(), Nations::Flag(7));
    EXPECT_EQ(Match().imgNationalBot->GetPicture(), Nations::Flag(VariableSystem::leagueMatch.IdNationalBot));
  }
}

TEST_F(MatchTest, TwoFightersStandOnTheLowerLine) {
  // Enemy 161 and hero 102 stand at -4.56 and their opponents at -4.4, so the line belongs to the
  // fighter and not to the side.
  Begin("story enemy=161");
  Play("wait 1\nexpect enemy.y == -4.56\nexpect hero.y == -4.4");
  Begin("story hero=102");
  Play("wait 1\nexpect hero.y == -4.56\nexpect enemy.y == -4.4");
}

TEST_F(MatchTest, TheReviewPresentationHasItsOwnArenaAndTint) {
  Begin("story review=1 hero=12 arena=2");
  // The command asks for arena 2, and the review presentation overrides it with 5.
  EXPECT_EQ(Match().arena->index, 5);
  EXPECT_EQ(Hero().figure->color, Color::Bytes(206, 19, 255));
}

TEST_F(MatchTest, TheTagsShowTheLevelsThatTheNumbersComeFrom) {
  for (const auto& [battle, hero, enemy] : {std::tuple{"story level=7 heroLevel=4", "Lv 4", "Lv 7"},
                                            {"pvp level=10 heroLevel=0", "Lv 0", "Lv 10"},
                                            {"tower level=12 heroLevel=2", "Lv 2", "Lv 12"}}) {
    SCOPED_TRACE(battle);
    Begin(fmt::format("{} hero=0", battle));
    Play(fmt::format("expect texts has \"{}\"\nexpect texts has \"{}\"", hero, enemy));
  }
}

TEST_F(MatchTest, BlowsThatLandTogetherAddUpInOneNumber) {
  Begin("training");
  // The second blow comes 0.1 s after the first, while its number is still up, so 50 and 20 merge
  // into -70 and the old -50 disappears.
  Enemy().TakeDamage({.damage = 50});
  Play("wait 0.1");
  Enemy().TakeDamage({.damage = 20});
  Play("wait 0.1\nexpect texts has \"-70\"\nexpect texts lacks \"-50\"");
  Play("wait 2\nexpect texts lacks \"-70\"");

  Hero().isBlock = true;
  Hero().TakeDamage({.damage = 40});
  Play("wait 0.1\nexpect texts has BLOCK");
}

TEST_F(MatchTest, TheHerosShareRoundsDownAndTheBosssUp) {
  Begin("ape");
  // 99.9 percent is shown as 99, so a hurt hero never reads as full, and the boss's last 0.1
  // percent as 1, so it does not read 0 while it lives. The bar's fill keeps the unrounded 0.001.
  Hero().Hp = Hero().MaxHp * 0.999f;
  Enemy().TakeDamage({.damage = Enemy().MaxHp * 0.999f});
  Game().Tick();
  EXPECT_EQ(Match().txtPercentHPPlayer->Text(), "99%");
  EXPECT_EQ(Match().txtPercentHpGorvan->Text(), "1%");
  EXPECT_NEAR(Match().imgHealthGorvan->fill, 0.001f, 1e-4);
}

TEST_F(MatchTest, APausedFightStandsStill) {
  Begin("story level=30");
  // Wakes the enemy, so that there is real movement, a skill, a cooldown and a slow motion to
  // freeze.
  Match().isTesting = false;
  Play("wait 2\ntap skill1\ntap teleport");
  Match().PlaySlowMotionEffect(0.4f, 0.1f);
  Play("key Esc down\nkey Esc up\nwait 0.1");
  const Json before = Play("match");
  const float cooldown = Match().btnSkillCanvas->timerCdTele, duration = Match().timeDuration;
  // The whole match record is compared as text, so a change in any value it reports over the 5 s
  // would show.
  EXPECT_EQ(Play("wait 5\nmatch").Dump(), before.Dump());
  EXPECT_EQ(Match().btnSkillCanvas->timerCdTele, cooldown);
  EXPECT_EQ(Match().timeDuration, duration);

  Match().Resume();
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_GT(Play("wait 0.5\nmatch")["time"].AsFloat(), before["time"].AsFloat());
  Finish(Enemy());
  // With the enemy finished the match is over, and the pause button must no longer take effect.
  Match().OnClickPause();
  EXPECT_FALSE(Match().isPaused);
}

TEST_F(MatchTest, SlowMotionHoldsForRealSecondsAndThenRecovers) {
  Begin("story");
  Match().PlaySlowMotionEffect(0.1f, 9);
  // The later call replaces the earlier one in both scale and length. If the 1.5 s were counted in
  // slowed time they would last 1.5 / 0.4 = 3.75 s, but the scale is back to 1 before 1.7 s.
  Match().PlaySlowMotionEffect(0.4f, 1.5f);
  Play("wait 1.45");
  EXPECT_EQ(Time::Scale(), 0.4f);
  Play("wait 0.25");
  EXPECT_EQ(Time::Scale(), 1);

  // An interstitial holds it where it is, and it goes on afterwards.
  bool interstitial = true;
  Links().isInterstitialShowing = [&] { return interstitial; };
  Match().PlaySlowMotionEffect(0.4f, 0.5f);
  Play("wait 2");
  EXPECT_EQ(Time::Scale(), 0.4f);
  interstitial = false;
  Play("wait 1");
  EXPECT_EQ(Time::Scale(), 1);
  // The function set above refers to a local variable of this test, so it has to be replaced
  // before the test returns.
  Links().isInterstitialShowing = [] { return false; };
}

TEST_F(MatchTest, AReviveGivesItsModesShareOfHealthAndComesOnce) {
  // The hero comes back with 30 percent of its maximum health in story and 50 percent in the daily
  // challenge.
  for (const auto& [mode, share] : {std::pair{"story", 0.3f}, {"challenge", 0.5f}}) {
    SCOPED_TRACE(mode);
    Begin(mode);
    Finish(Hero());
    Play("wait 1\nexpect ended == true");
    ASSERT_TRUE(Match().isSaveMe);
    Match().OnSaveMe();
    EXPECT_FLOAT_EQ(Hero().Hp, Hero().MaxHp * share);
    // The offer that was taken up does not lapse afterwards.
    Play("wait 4\nexpect running == true");
    EXPECT_FALSE(Match().isCheckedResultStar);
    Finish(Hero());
    // The second defeat goes straight to the result, with no new offer in between.
    EXPECT_TRUE(Match().isCheckedResultStar);
  }
}

TEST_F(MatchTest, ADailyChallengeLostInReviewGoesBackToTheMenu) {
  Begin("challenge review=1");
  Finish(Hero());
  EXPECT_FALSE(Match().isSaveMe);
  EXPECT_TRUE(Game().WaitUntil([] { return Scene::Name() == "Menu"; }, 8));
}

TEST_F(MatchTest, TheCountdownRestartsTheMatchAfterThreeSeconds) {
  Begin("story");
  // Puts the match back into its stopped state, so that it is the countdown that starts it again.
  Match().isStartMatch = false;
  Match().OnShowCountdown();
  Play("wait 2.9\nexpect texts has \"1\"\nexpect running == false\nwait 0.2\nexpect running == true");
  EXPECT_FALSE(Match().imgCountdown->IsLive());
}

TEST_F(MatchTest, ClosingTheSoulOfferBetweenFloorsCountsTheFightIn) {
  // In place of the fight's start, as the tower does now and then.
  Begin("tower level=2");
  // With both flags down, closing the offer has to bring up the countdown, which shows 3 first and
  // sets the match running after three seconds.
  Match().isStartMatch = Match().isRunningTime = false;
  Match().formShopSpecial->_Init();
  Play(R"(until FormShopSpecial/Close 3
          wait 0.6
          tap FormShopSpecial/Close
          wait 0.5
          expect texts has "3"
          expect running == false
          wait 3
          expect running == true)");
}

TEST_F(MatchTest, ACountdownThatEndsOverTheItemPickerLeavesTheStartToIt) {
  // The first floor offers an item, and waits for it.
  Play("battle tower level=1");
  SkipAds();
  ASSERT_TRUE(Game().WaitUntil([] { return Match().popupSelectItem->isOpened; }, 8));
  Match().OnShowCountdown();
  Play("wait 3.2\nexpect running == false");
  EXPECT_FALSE(Match().imgCountdown->IsLive()) << "no number may hang over the floor";
}

TEST_F(MatchTest, TheTutorialEndsInTheLevelsRealFight) {
  Begin("story tutorial=1");
  Play("expect enemy.maxHp == 1000\nexpect buttons lacks pause");
  // Brought down to 1 so that the full health checked below can only come from the change to the
  // real fight.
  Hero().Hp = 1;
  Match().OnStartEndTutorial();
  Play("wait 1.6\nexpect keyTutorialInGame == 1");
  EXPECT_EQ(Enemy().Hp, VariableSystem::levelStoryCurrent.hpMax);
  EXPECT_EQ(Hero().Hp, Hero().MaxHp);
  EXPECT_FALSE(Match().isTesting);
  EXPECT_TRUE(Match().isRunningTime);
}

// The buttons.

TEST_F(MatchTest, MeleePressesCountOnlyEveryFifthOfASecond) {
  Begin("training");
  // Two presses with no wait between them count as one, and a press 0.2 s later counts again.
  Play("key J down\nkey J up\nkey J down\nkey J up");
  EXPECT_EQ(Hero().timePressed, 1);
  Play("wait 0.2\nkey J down\nkey J up");
  EXPECT_EQ(Hero().timePressed, 2);
}

TEST_F(MatchTest, AHoldEndsWithItsReleaseEvenWhenNoMatchRuns) {
  Begin("training");
  for (const std::string button : {"block", "charge"}) {
    Play("press " + button + "\nwait 0.1");
    EXPECT_TRUE(Hero().isBlock || Hero().IsChargingKi()) << button;
    // The release comes while the match is stopped. If it were ignored, the hero would stay in the
    // hold after the button is up.
    Match().isStartMatch = false;
    Play("release " + button);
    EXPECT_FALSE(Hero().isBlock || Hero().IsChargingKi()) << button;
    Match().isStartMatch = true;
  }
}

TEST_F(MatchTest, AHeldBlockResumesAfterAStun) {
  Begin("training");
  // The stun comes first, so the press cannot start the block at once. The button stays down, and
  // the block begins by itself when the stun is over.
  Hero().OnHit();
  Play("press block\nwait 0.1");
  EXPECT_FALSE(Hero().isBlock);
  Play("wait 0.6");
  EXPECT_TRUE(Hero().isBlock);
}

TEST_F(MatchTest, TheTeleportShowsItsCooldownForTwoSeconds) {
  Begin("training");
  // The waits bracket the cooldown's end: its label is still up at 1.8 s and gone at 2 s.
  Play("expect buttons lacks special\ntap teleport\nwait 1.8");
  EXPECT_TRUE(Match().txtCdTeleport->IsLive());
  Play("wait 0.2");
  EXPECT_FALSE(Match().txtCdTeleport->IsLive());
  EXPECT_FALSE(Match().btnSkillCanvas->isCdTele);
}

}  // namespace
}  // namespace brawlora
