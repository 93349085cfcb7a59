#include "battle/allies/char_help.h"
#include "battle/allies/char_teammates.h"
#include "battle/camera/camera_controller.h"
#include "battle/projectiles/ultimate_moltar.h"
#include "battle/specials/skill_vornex.h"
#include "engine/animation/animator.h"
#include "engine/draw/camera.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widget.h"
#include "foundation/fighters/fighter_figure.h"
#include "foundation/fighters/portrait.h"
#include "foundation/ui/kit/displays.h"
#include "tests/battle/duel_fixture.h"
#include "tests/support/screen_check.h"

namespace brawlora {
namespace {

class Allies : public Duel {
 protected:
  static CharTeammates& Partner() { return *Match().charTeammates; }
  static bool PartnerInPlay() { return Partner().Owner().IsActiveSelf(); }
};

TEST_F(Allies, APartnerComesOnceWhenAFifthIsLostAndStrikesWithTheHerosDamageOfTheMoment) {
  // Every fight of the game has it, ready to come.
  Play("battle story\nuntil melee");
  EXPECT_TRUE(Partner().isActived);
  EXPECT_FALSE(PartnerInPlay());

  Face(12);
  Partner().isActived = true;
  Hurt(Hero(), 150);
  Play("wait 0.2");
  EXPECT_FALSE(PartnerInPlay());

  // It stood left of the hero, so it comes in right of the camera's middle, and from above.
  Partner().Owner().position.x = -30;
  Hurt(Hero(), 50);
  ASSERT_TRUE(PartnerInPlay());
  const Vec2 center = Match().cameraController->centerPoint;
  EXPECT_NEAR(Partner().Owner().position.x, center.x + 5, 1e-3);
  EXPECT_NEAR(Partner().Owner().position.y, center.y + 10, 1e-3);

  // Hurt again on the way in, it does not start over.
  Play("wait 0.5");
  const Vec2 halfway = Partner().Owner().position;
  Hurt(Hero(), 50);
  EXPECT_EQ(Partner().Owner().position, halfway);

  // The orb takes the damage of the moment that it is cast, a little after the partner has come to a stop.
  Hero().Damage = 120;
  Enemy().Hp = Enemy().MaxHp = 100'000;
  Play("wait 0.6");
  EXPECT_NEAR(Partner().Owner().position.y, center.y + 4, 1e-3);
  Play("wait 0.15");
  Hero().Damage = 1;
  // It is the partner's orb of the strongest skills: no hurt before it is thrown, and it swells only half again.
  Ref<UltimateMoltar> orb = Scene::Find<UltimateMoltar>();
  ASSERT_TRUE(orb);
  EXPECT_TRUE(orb->isForCharHelp);
  EXPECT_FALSE(orb->Owner().Get<Collider>()->IsEnabled());
  SecondsUntil([] { return Enemy().Hp < 100'000; });
  EXPECT_EQ(Enemy().Hp, 100'000 - 4 * 120);
  ASSERT_TRUE(orb);
  EXPECT_NEAR(orb->Owner().scale.x, 1.5f, 1e-3);
  EXPECT_EQ(Hero().Hp, 750);

  // It leaves farther out on its own side, and never comes back in this match.
  EXPECT_TRUE(PartnerInPlay());
  SecondsUntil([] { return !PartnerInPlay(); });
  EXPECT_NEAR(Partner().Owner().position.x, center.x + 5 + CharTeammates::kLeaveDistance, 1e-3);
  EXPECT_FALSE(Partner().isActived);
  Hurt(Hero(), 100);
  EXPECT_FALSE(PartnerInPlay());
}

TEST_F(Allies, ACutInAllyDropsInBehindTheCasterFiresWithItAndFliesOff) {
  Face(6);
  for (FighterBehaviour* caster : std::initializer_list<FighterBehaviour*>{&Hero(), &Enemy()}) {
    Ref<CharHelp> ally = CharHelp::Enter(*caster);
    const Vec2 spot = caster->posCharHelper->WorldPosition();
    EXPECT_NEAR(ally->Owner().WorldPosition().y, spot.y + CharHelp::kDropHeight, 1e-3);
    EXPECT_EQ(ally->skeletonAnimator->flipX, caster->Facing() < 0);
    Play("wait 0.75");
    EXPECT_NEAR(Distance(ally->Owner().WorldPosition(), spot), 0, 1e-3);
    EXPECT_TRUE(ally->animator->IsInState("ChargeSkill"));
    EXPECT_FALSE(ally->effChargeSkill->IsActiveSelf());
    Play("wait 0.4");
    EXPECT_TRUE(ally->effChargeSkill->IsActiveSelf());

    ally->Leave();
    Play("wait 0.1");
    EXPECT_TRUE(ally->animator->IsInState("SkillPower"));
    EXPECT_FALSE(ally->effChargeSkill->IsActiveSelf());
    Play("wait 1.45");
    EXPECT_FALSE(ally);
  }
}

TEST_F(Allies, EachSidesTibelBringsItsOwnAllyWithPowerSkillTwoAndItIsGoneAfterwards) {
  for (const bool isHero : {true, false}) {
    Face(5, isHero ? "story hero=18" : "versus enemy=18");
    FighterBehaviour& caster = isHero ? static_cast<FighterBehaviour&>(Hero()) : Enemy();
    caster.Ki = 200;
    if (isHero) {
      Play("tap power2");
    } else {
      Enemy().maxKI = 200;
      Enemy().aiState = AIState::SkillPower2State;
    }
    Play("wait 0.5");
    const std::vector<CharHelp*> allies = Scene::FindAll<CharHelp>();
    ASSERT_EQ(allies.size(), 1u) << isHero;
    EXPECT_EQ(allies.front()->Owner().name, isHero ? "CutInAllyHero" : "CutInAllyEnemy");
    Play("wait 6");
    EXPECT_TRUE(Scene::FindAll<CharHelp>().empty()) << isHero;
  }
}

TEST_F(Allies, ACutInAllyGoesAtOnceWhenItsCasterIsHitAndNoOtherWithIt) {
  Face(6);
  Ref<CharHelp> heros = CharHelp::Enter(Hero()), enemys = CharHelp::Enter(Enemy());
  Play("wait 0.3");
  Hurt(Hero(), 10);
  Play("wait 0.05");
  EXPECT_FALSE(heros);
  EXPECT_TRUE(enemys);
  Hurt(Enemy(), 10);
  Play("wait 0.05");
  EXPECT_FALSE(enemys);
}

TEST_F(Allies, AnAllysAnimatorTakesTextValuesAndAnythingElseIsFalseOrZero) {
  Face(6);
  CharHelp& ally = CharHelp::Enter(Hero());
  struct Row {
    const char* value;
    bool isBool;
    float expected;
  };
  for (const Row& row : {Row{"true", true, 1}, Row{"yes", true, 0}, Row{"false", true, 0}, Row{"2.5", false, 2.5f},
                         Row{"high", false, 0}}) {
    const char* parameter = row.isBool ? "isVictory" : "idCharge";
    ally.SetAnim(parameter, row.value, row.isBool);
    EXPECT_EQ(ally.animator->GetFloat(parameter), row.expected) << row.value;
  }
}

TEST_F(Allies, TheDestructionStrikeFallsOnTheEnemyForAHundredTimesTheDamageAndReturnsToThePool) {
  Face(6);
  Enemy().Hp = Enemy().MaxHp = 1'000'000;
  Enemy().isFeeze = true;
  Hero().OnSkillDestruction();
  EXPECT_FALSE(Enemy().isFeeze);
  Ref<SkillVornex> strike = Scene::Find<SkillVornex>();
  ASSERT_TRUE(strike);
  EXPECT_GT(strike->Owner().position.y, Hero().Position().y + 29);
  EXPECT_TRUE(Game().WaitUntil([&] { return !strike->IsFalling(); }, 2));
  EXPECT_EQ(Enemy().Hp, 1'000'000 - 100 * kHeroDamage);
  EXPECT_EQ(Hero().Hp, kFullHp);
  Play("wait 0.8");
  EXPECT_FALSE(strike->Owner().IsActiveSelf());
}

class PartnerOnEachScreen : public Allies, public testing::WithParamInterface<Vec2> {
 protected:
  PartnerOnEachScreen() { options.engine.screenSize = GetParam(); }

  /// In pixels from the bottom of the screen: the lowest edge of the portraits and bars at the top.
  static float BelowTheBars() {
    float lowest = GetParam().y;
    for (GameObject* part : {&Match().avtPlayer->Owner(), &Match().avtEnemy->Owner(), &Match().imgHealthChar->Owner(),
                             &Match().imgHealthEnemy->Owner()}) {
      const Affine toPixels = part->GetInParents<Canvas>()->ToPixels();
      lowest = std::min(lowest, toPixels.Bounds(Widget::Of(*part).WorldRect()).min.y);
    }
    return lowest;
  }

  /// Where the partner's figure shows, in pixels: its body and head, about its feet.
  static Rect PartnerOnScreen() {
    const Vec2 feet = Partner().skeletonAnimation->Owner().WorldPosition();
    return (Camera::MainView().WorldToScreen() * Affine::Of(feet)).Bounds({{-0.5f, 0}, {0.5f, FighterFigure::kHeight}});
  }
};

// The partner hovers over the camera's middle as it was when it was called. Whether the fighters stand far apart,
// close together or high up, it shows whole, below the bars at the top, from when it has come in until it turns to go.
TEST_P(PartnerOnEachScreen, ItShowsWholeBelowTheBarsWhileItCasts) {
  struct Spot {
    const char* name;
    float hero, enemy, height;
  };
  for (const Spot& spot : {Spot{"apart", -4, 4, FighterBehaviour::kFloorY},
                           {"close", -1, 1.5f, FighterBehaviour::kFloorY},
                           {"high", -3, 3, 4}}) {
    SCOPED_TRACE(spot.name);
    Face(5);
    Place(spot.hero, spot.enemy, spot.height);
    Play("wait 1");
    Partner().isActived = true;
    Match().OnShowCharHelp();
    Play("wait 1.1");
    for (int look = 0; look < 10; ++look) {
      const Rect partner = PartnerOnScreen();
      EXPECT_GE(partner.min.x, 0) << "at " << look;
      EXPECT_LE(partner.max.x, GetParam().x) << "at " << look;
      EXPECT_GE(partner.min.y, 0) << "at " << look;
      EXPECT_LE(partner.max.y, BelowTheBars()) << "at " << look;
      Play("wait 0.2");
    }
  }
}

INSTANTIATE_TEST_SUITE_P(CommonSizes, PartnerOnEachScreen, testing::ValuesIn(kEverySize), ScreenSizeName);

}  // namespace
}  // namespace brawlora
