/*
 * Plays the special skills through whole fights: boosts that raise a fighter's damage for a while,
 * and the change into the ape. The hero starts its special by tap or by a direct call; in pvp the
 * bot starts its own when its time comes or at the U key. An ape is a second fighter that stands
 * in for the first, so Hero and Enemy return another object while it lasts, and the tests ask for
 * them anew after each wait. Hp, Ki, position, opponents, the night sky and the controls all have
 * to come through the change and back.
 */
#include "battle/camera/camera_controller.h"
#include "battle/controls/button_skill_canvas.h"
#include "engine/scene/scene.h"
#include "engine/services/store.h"
#include "engine/ui/canvas.h"
#include "foundation/fighters/fighter_figure.h"
#include "foundation/player/key_data.h"
#include "menus/system/form_loading.h"
#include "tests/battle/duel_fixture.h"

namespace brawlora {
namespace {

/// A hero whose special is a boost, and one who turns into the ape.
constexpr HeroID kBooster = 1, kShifter = 16;

class Specials : public Duel {
 protected:
  /// At the fourth breakthrough: half as much damage again, for 13 seconds, twice in a match.
  void Meet(HeroID hero, const std::string& mode = "story", HeroID bot = kBooster) {
    Face(12, fmt::format("{} hero={} breakthrough=4 enemy={}", mode, hero, bot));
  }
  static bool IsApe(const FighterBehaviour& fighter) { return fighter.character == Characters::Gorvan; }
};

TEST_F(Specials, ABoostRaisesTheDamageForItsTimeAndItsUsesAreLimited) {
  Meet(kBooster);
  for (int use = 1; use <= 2; ++use) {
    Play("tap special\nwait 1");
    // The hero cannot be hurt while its special starts, so the 1000 Hp expected below are
    // untouched. The enemy is frozen for the same time.
    Hurt(Hero(), 100);
    EXPECT_TRUE(Enemy().isFeeze);
    Play("expect hero.hp == 1000\nuntil melee 1\nexpect hero.damage == 150");
    EXPECT_TRUE(Hero().skeletonAura->IsActiveSelf());
    EXPECT_FALSE(Enemy().isFeeze);

    // Even with its cooldown over, it waits for the last one to end.
    Match().btnSkillCanvas->isCdSpecial = false;
    Play("wait 0.3\ntap special\nexpect hero.damage == 150");
    // The 0.3 s already waited come off. A tap that had been taken during the boost would show up
    // here as a later end.
    EXPECT_NEAR(SecondsUntil([] { return Hero().Damage == kHeroDamage; }), 13 + 2 - 0.3, 0.15);
    EXPECT_FALSE(Hero().skeletonAura->IsActiveSelf());
  }
  // Both uses are spent, so the damage stays at its base of 100.
  Play("tap special\nexpect hero.damage == 100");
}

TEST_F(Specials, TheSpecialIsRefusedWhileTheHeroIsBusyOrHasNoBreakthrough) {
  Face(12, "story hero=1 breakthrough=0");
  Hero().OnUsingSkillBreak();
  EXPECT_FALSE(Hero().isTransformSpecial);

  Meet(kBooster);
  using Fighter = FighterBehaviour;
  // Takes one busy flag at a time and clears it after the call, so that each has to refuse the
  // special alone.
  for (bool Fighter::* busy : {&Fighter::isMove, &Fighter::isTeleport, &Fighter::isChargeSkill, &Fighter::isPowerSkill,
                               &Fighter::isFalling, &Fighter::isStandUp}) {
    Hero().*busy = true;
    Hero().OnUsingSkillBreak();
    Hero().*busy = false;
    EXPECT_FALSE(Hero().isTransformSpecial);
  }
  Match().btnSkillCanvas->isCdSpecial = true;
  Hero().OnUsingSkillBreak();
  EXPECT_FALSE(Hero().isTransformSpecial);
  Match().btnSkillCanvas->isCdSpecial = false;
  // The same call as in the refusals above, now with nothing in the way: it was the flags and the
  // cooldown that held it back.
  Hero().OnUsingSkillBreak();
  EXPECT_TRUE(Hero().isTransformSpecial);
  EXPECT_FALSE(Match().canvasGroup->blocksRaycasts);
}

TEST_F(Specials, TheApeTakesOverTheHerosHpAndKiAndHandsThemBackEvenInAPause) {
  Meet(kShifter);
  // Stays with the hero's own form while the ape stands in for it, to check later that the same
  // object comes back.
  CharController& hero = Hero();
  hero.Hp = 600;
  Play("tap special");
  SecondsUntil([] { return IsApe(Hero()); });
  Hurt(Hero(), 100);
  // The ape got the 600 Hp that were left and lost 100 of them; the upper limit stays 1000.
  Play("wait 1\nexpect hero.hp == 500\nexpect hero.maxHp == 1000\nexpect hero.ki == 50\nexpect hero.damage == 150");
  EXPECT_EQ(&Enemy().Opponent(), &Hero());
  EXPECT_EQ(Match().cameraController->target1.Get(), &Hero().Owner());
  Place(0, 4);
  // A melee hit takes half the damage: 150 / 2 = 75 from the ape leaves 925, and later 100 / 2 =
  // 50 from the hero leaves 875.
  Play("tap melee\nwait 0.2\nexpect enemy.hp == 925");

  SecondsUntil([] { return !Hero().isUsingBreakThrough; });
  Match().OnClickPause();
  // The change back goes on while the match is paused, and by the end of this wait the hero's own
  // form is in place.
  Play("wait 2.1");
  ASSERT_EQ(&Hero(), &hero);
  Play("tap FormPause/Close");
  Play("wait 0.5\nexpect hero.hp == 500\nexpect hero.ki == 52\nexpect hero.damage == 100\nexpect hero.x == 2");
  Play("tap melee\nwait 0.2\nexpect enemy.hp == 875");
}

// The ape falls 1.5 s after its time is up, with the change back still under way. That change must
// not happen to a dead fighter; the revival brings back the hero's own form with 300 of its 1000
// Hp.
TEST_F(Specials, AFallenApeStaysUntilItIsRevived) {
  Meet(kShifter);
  Play("tap special\nwait 2");
  SecondsUntil([] { return !Hero().isUsingBreakThrough; });
  Play("wait 1.5");
  Finish(Hero());
  Play("wait 1");
  EXPECT_TRUE(IsApe(Hero()) && Hero().isDie);
  Match().OnSaveMe();
  Play("wait 0.1\nexpect hero.hp == 300");
  EXPECT_FALSE(IsApe(Hero()) || Hero().isDie);
}

// Both sides have started their change when the enemy falls. Neither ape may appear afterwards,
// and the night sky that came up for them must be gone.
TEST_F(Specials, NoApeArrivesOnceTheMatchHasEnded) {
  Meet(kShifter, "pvp", kShifter);
  Play("tap special\nkey U down\nkey U up\nwait 1");
  Finish(Enemy());
  Play("wait 3");
  EXPECT_FALSE(IsApe(Hero()) || IsApe(Enemy()));
  EXPECT_EQ(Match().canvasBgMoonlight->opacity, 0);
}

TEST_F(Specials, InReviewOnlyTheTintedHeroesComeBackFromTheApeTinted) {
  for (const HeroID id : {3, 14}) {
    Face(12, fmt::format("story review=1 hero={} breakthrough=4", id));
    // Gives the ape's special to a hero whatever its own is. It is set again below because Hero
    // then returns the ape, which has its own data.
    Hero().characterData.skillId = SkillSpecialID::Gorvan;
    Hero().OnUsingSkillBreak();
    SecondsUntil([] { return IsApe(Hero()); });
    Hero().characterData.skillId = SkillSpecialID::Gorvan;
    Hero().EndSpecial();
    // Hero 3 must come back white and hero 14 in some other colour.
    EXPECT_EQ(Hero().figure->color == kWhite, id == 3);
  }
}

TEST_F(Specials, EachHeroTurnsIntoTheApeOfItsOwnSkin) {
  for (const HeroID id : {46, 11, 1, 2, 6, 0, 10}) {
    Face(12, fmt::format("story hero={} breakthrough=4", id));
    Hero().characterData.skillId = SkillSpecialID::Gorvan;
    Hero().OnUsingSkillBreak();
    SecondsUntil([] { return IsApe(Hero()); });
    // The table gives the ape's skin for a hero id, and the roster gives the look of that skin,
    // whose main colour is compared.
    const int skin = Match().dataIngame.gorvanSkinData.at(id).idSkinGorvan;
    EXPECT_EQ(Hero().figure->Look().palette.main, Roster::Get().Ape(skin).look.palette.main) << id;
  }
}

// The hero here is a booster, so a skin looked up by the player's hero would be wrong. As the two
// apes differ, one fixed skin would fail as well.
TEST_F(Specials, TheBotsApeWearsTheSkinOfTheHeroThatTheBotPlays) {
  // Two heroes of the giant ape whose apes differ.
  for (const HeroID bot : {50, 89}) {
    Meet(kBooster, "pvp", bot);
    Play("key U down\nkey U up");
    SecondsUntil([] { return IsApe(Enemy()); });
    const int skin = Match().dataIngame.gorvanSkinData.at(bot).idSkinGorvan;
    EXPECT_EQ(Enemy().figure->Look().palette.main, Roster::Get().Ape(skin).look.palette.main) << bot;
  }
}

// Fully up 0.6 s after the tap, while the hero is still itself, and fully gone 0.8 s after the ape
// has arrived.
TEST_F(Specials, TheNightSkyComesUpForTheApesChargeAndGoesOnceTheApeIsIn) {
  Meet(kShifter);
  Play("tap special\nwait 0.6");
  EXPECT_EQ(Match().canvasBgMoonlight->opacity, 1);
  SecondsUntil([] { return IsApe(Hero()); });
  Play("wait 0.8");
  EXPECT_EQ(Match().canvasBgMoonlight->opacity, 0);
}

TEST_F(Specials, TheBotUsesItsSpecialOnlyInPvpAndItChangesNoNumber) {
  Meet(kBooster, "versus");
  // In pvp the special comes after 11.1 s at the latest by the check below, so 13 s without one
  // mean that it is not coming.
  EXPECT_FALSE(Game().WaitUntil([] { return Enemy().isTransformSpecial; }, 13));

  Meet(kBooster, "pvp");
  EXPECT_NEAR(SecondsUntil([] { return Enemy().isTransformSpecial; }), 8.5, 2.6);
  // The bot's start freezes the hero: a second of holding the key does not move it.
  Play("key D down\nwait 1\nkey D up\nexpect hero.x == 0");
  SecondsUntil([] { return Enemy().skeletonAura->IsActiveSelf(); });
  EXPECT_EQ(Enemy().damesSkill, kEnemyDamage);
  EXPECT_NEAR(SecondsUntil([] { return !Enemy().skeletonAura->IsActiveSelf(); }), Enemy().dataBreakThrough.timeDuring,
              0.05);
}

// The hero's ape is in first, with the bot still frozen in its own start. The 100 Hp taken from
// the bot's ape must stay lost through its change back.
TEST_F(Specials, BothSidesCanBeApesAtOnceAndNoHitIsLost) {
  Meet(kShifter, "pvp", kShifter);
  const EnemyController* bot = &Enemy();
  Play("tap special\nkey U down\nkey U up");
  SecondsUntil([] { return IsApe(Hero()); });
  EXPECT_TRUE(Enemy().isFeeze);
  SecondsUntil([] { return IsApe(Enemy()); });
  Hurt(Enemy(), 100);
  Play("until melee 1\nwait 0.5\nexpect enemy.hp == 900");
  EXPECT_FALSE(Enemy().isFeeze);

  // Moved as the ape, so that the bot's own form has to take over the place along with the Hp.
  Enemy().Owner().position.x = 7;
  SecondsUntil([] { return !IsApe(Enemy()); });
  EXPECT_EQ(&Enemy(), bot);
  SecondsUntil([] { return !IsApe(Hero()); });
  Play("expect enemy.hp == 900\nexpect enemy.x == 7\nuntil melee 1");
  EXPECT_EQ(&Hero().Opponent(), bot);
}

// Runs the four pairings of boost and ape. Whatever the order in which the two specials start and
// end, both own forms must return, facing one another, with base damage, no freeze and no aura.
TEST_F(Specials, EitherKindOnBothSidesAtOnceRunsThroughAPauseAndHandsEverythingBack) {
  struct Pairing {
    HeroID hero, bot;
  };
  for (const auto& [hero, bot] : {Pairing{kBooster, kBooster}, Pairing{kBooster, kShifter}, Pairing{kShifter, kBooster},
                                  Pairing{kShifter, kShifter}}) {
    SCOPED_TRACE(fmt::format("hero {} against bot {}", hero, bot));
    Meet(hero, "pvp", bot);
    const CharController* ownHero = &Hero();
    const EnemyController* ownBot = &Enemy();
    Play("tap special\nkey U down\nkey U up\nwait 1");

    // The bot's charge counts real seconds, so it comes in the pause; the hero's start stands still.
    Match().OnClickPause();
    Play("wait 1.6");
    EXPECT_TRUE(IsApe(Enemy()) || Enemy().skeletonAura->IsActiveSelf());
    EXPECT_TRUE(Hero().isTransformSpecial);
    Play("tap FormPause/Close");
    // From here both specials are running, so the freeze must be lifted and the controls open
    // again.
    SecondsUntil([] { return Hero().isUsingBreakThrough && Enemy().isUsingBreakThrough; });
    EXPECT_EQ(&Hero().Opponent(), &Enemy());
    EXPECT_EQ(&Enemy().Opponent(), &Hero());
    EXPECT_FALSE(Enemy().isFeeze);
    EXPECT_TRUE(Match().canvasGroup->blocksRaycasts);

    // Shortens the bot's special to spare the test a long wait; the minimum keeps a shorter one as
    // it is.
    Enemy().limitTimeBreak = std::min(Enemy().limitTimeBreak, 3.0f);
    // Names all three signs, since an ape and a boost end differently and the same wait has to
    // serve both.
    SecondsUntil([] { return !IsApe(Hero()) && !Hero().isUsingBreakThrough && !Hero().skeletonAura->IsActiveSelf(); });
    SecondsUntil([] { return !Enemy().isUsingBreakThrough && !IsApe(Enemy()); });
    EXPECT_EQ(&Hero(), ownHero);
    EXPECT_EQ(&Enemy(), ownBot);
    EXPECT_EQ(Hero().Damage, kHeroDamage);
    EXPECT_EQ(&Hero().Opponent(), ownBot);
    EXPECT_EQ(&Enemy().Opponent(), ownHero);
    EXPECT_FALSE(Enemy().isFeeze || Enemy().skeletonAura->IsActiveSelf() || Hero().skeletonAura->IsActiveSelf());
    // Each is back to its own size soon after.
    Play("wait 0.5");
    EXPECT_EQ(Hero().figure->Owner().scale, Vec2(1));
    EXPECT_EQ(Enemy().figure->Owner().scale, Vec2(1));
  }
}

// Falls once just after the ape arrives and once when it has settled. Unlike the hero, the bot is
// not revived, so its own form stays switched off and the match is over.
TEST_F(Specials, ABotThatFallsAsTheApeEndsTheMatchAndItsOwnFormStaysOut) {
  for (const float fallsAfter : {0.1f, 1.0f}) {
    Meet(kBooster, "pvp", kShifter);
    Play("key U down\nkey U up");
    SecondsUntil([] { return IsApe(Enemy()); });
    Play(fmt::format("wait {}", fallsAfter));
    Finish(Enemy());
    Play("wait 3");
    EXPECT_TRUE(Match().isEndMatch);
    EXPECT_TRUE(IsApe(Enemy()) && Enemy().isDie);
    EXPECT_FALSE(Match().enemySaved->Owner().IsActiveSelf());
  }
}

TEST_F(Specials, TheWaitsOfBothSpecialsEndWithTheScene) {
  // Leaves the fight 0.3 s after both specials began, when neither ape has arrived and the waits
  // of both are still open.
  Meet(kShifter, "pvp", kShifter);
  Play("tap special\nkey U down\nkey U up\nwait 0.3");
  // So that the menu does not go on to its first fight.
  Prefs().SetInt(KeyData::keyTutorialInGame, 1);
  Match().formLoading->_Init("Menu", 0);
  // Without the menu the checks below would be looking at the fight, so the test stops here if it
  // has not loaded in time.
  ASSERT_TRUE(Game().WaitUntil([] { return Scene::Name() == "Menu"; }, 5));
  // A wait that outlived its fighters would reach freed objects here, which the sanitizers catch.
  Play("wait 3");
  EXPECT_EQ(Scene::Name(), "Menu");
  EXPECT_TRUE(Scene::FindAll<FighterBehaviour>().empty());
}

}  // namespace
}  // namespace brawlora
