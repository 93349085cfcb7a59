/*
 * Throws projectile components one at a time in a prepared duel and checks how each aims, grows,
 * moves and goes away, apart from the skills that normally launch them. A test sets the gap
 * between the fighters, spawns a template, binds it to its thrower with `Init` or `InitEnemy`,
 * calls `Action` where the kind has a separate release, and then plays time forward between
 * checks. Some objects are switched off when they finish and others cease to exist, so the tests
 * hold the first by plain reference and the second by `Ref`.
 */
#include "battle/projectiles/skill_multi_ball.h"
#include "battle/projectiles/skill_nexa_ardo.h"
#include "battle/projectiles/skill_power1_moltar.h"
#include "battle/projectiles/skill_power1_sarvi.h"
#include "battle/projectiles/skill_sword.h"
#include "battle/projectiles/skills_movement.h"
#include "engine/draw/line.h"
#include "engine/physics/collider.h"
#include "engine/scene/pool.h"
#include "tests/battle/duel_fixture.h"

namespace brawlora {
namespace {

/// Harmless: a hit neither ends the object nor is worth anything.
constexpr SkillHitParams kGraze{.idEffHit = 2, .timeDesEffHit = 0.1f};

class ProjectilesTest : public Duel {
 protected:
  // The reference stays usable only while the object exists. A test that expects the object to be
  // destroyed has to store the result in a `Ref`, which then turns false instead of dangling.
  template <class T>
  static T& Make(const ObjectTemplate& recipe, Vec2 at) {
    return *Pool::Spawn(recipe, at).Get<T>();
  }
  static const ObjectTemplate& Blast(int index) { return Match().arrPrefabSkill1.at(std::size_t(index)); }
};

TEST_F(ProjectilesTest, AShotAimsALittleBelowTheChestAndIsGoneBeyondTheArena) {
  Face(10);
  // Starting at x = 1, level with the aim point of an enemy 10 away, leaves 9 units across and no
  // height difference, so the whole downward slope comes from `kAimBelow`. That is where the 9 in
  // the ratio below comes from.
  const Vec2 level{1, AimPoint(Enemy().Owner()).y};
  auto& shot = Make<SkillsMovement>(Blast(0), level);
  shot.Init(Hero(), kGraze);
  EXPECT_EQ(shot.objTarget.Get(), &Enemy().Owner());
  EXPECT_LT(shot.vtMoves.y, 0);
  EXPECT_NEAR(shot.vtMoves.y / shot.vtMoves.x, -SkillsMovement::kAimBelow / 9, 1e-4);
  // It faces the point it aims at, level with it.
  EXPECT_NEAR(shot.Owner().rotation, 0, 1e-3);
  Play("wait 0.4");
  EXPECT_TRUE(shot.Owner().IsActiveSelf());
  Play("wait 0.6");
  EXPECT_FALSE(shot.Owner().IsActiveSelf());
}

TEST_F(ProjectilesTest, AShotThrownStraightDownIsGoneBelowTheArena) {
  Face(0);
  Place(0, 0);
  // With no gap between the fighters, raising the hero leaves the enemy straight below it. The
  // shot then has no sideways motion and can leave the arena only through the bottom.
  Hero().Owner().position.y = 6;
  auto& shot = Make<SkillsMovement>(Blast(0), Hero().Center());
  shot.Init(Hero(), kGraze);
  EXPECT_NEAR(shot.vtMoves.x, 0, 1e-3);
  Play("wait 1.5");
  EXPECT_FALSE(shot.Owner().IsActiveSelf());
}

TEST_F(ProjectilesTest, TheHerosBladeWaveIsUpsideDownOnlyWhenThrownFromTheRight) {
  Face(5);
  auto& wave = Make<SkillsMovement>(Blast(12), Hero().Center());
  ASSERT_TRUE(wave.isCheckChangeScale);
  // The enemy stands at 5, so 8 is to its right and 0 to its left. The repeated 8 initialises the
  // same object twice from the same side: code that merely negated the scale on every `Init` would
  // turn the wave upright again.
  for (const auto& [heroX, isMirrored] : std::vector<std::pair<float, bool>>{{8, true}, {8, true}, {0, false}}) {
    Place(heroX, 5);
    wave.Init(Hero(), kGraze);
    EXPECT_EQ(wave.Owner().scale.y < 0, isMirrored) << heroX;
    EXPECT_EQ(std::abs(wave.Owner().scale.y), 1);
  }
}

TEST_F(ProjectilesTest, ARisingShotKnowsNoSideBoundButTheTop) {
  static const ObjectTemplate rising{"TestRisingShot", [](GameObject& object) {
                                       auto& shot = object.Add<SkillsMovement>();
                                       shot.isMoveUp = true;
                                       shot.speed = 30;
                                     }};
  Face(5);
  // The start lies far out to the side, so surviving the first wait shows that x does not end a
  // rising shot. At 30 units a second it is about 15 up after 0.5 s and 24 after 0.8 s, by when
  // the top has ended it.
  auto& shot = Make<SkillsMovement>(rising, {25, 0});
  shot.InitEnemy(Enemy(), kGraze);
  EXPECT_EQ(shot.vtMoves, Vec2(0, 1));
  Play("wait 0.5");
  EXPECT_TRUE(shot.Owner().IsActiveSelf());
  EXPECT_GT(shot.Owner().position.y, 10);
  Play("wait 0.3");
  EXPECT_FALSE(shot.Owner().IsActiveSelf());
}

TEST_F(ProjectilesTest, TheBeamGrowsHoldsFadesAndEndsAfterItsTime) {
  static const ObjectTemplate beam{"TestBeam", [](GameObject& object) {
                                     auto& line = object.Add<LineRenderer>(std::vector<Vec2>{{0, 0}, {0, 0}}, 1);
                                     auto& box = object.Add<BoxCollider>(Vec2(2, 1));
                                     // Disabled here so that the check after `Init` proves that
                                     // `Init` itself switches the box on.
                                     box.SetEnabled(false);
                                     auto& skill = object.Add<SkillNexaArdo>();
                                     skill.line = line;
                                     skill.coll2D = box;
                                   }};
  Face(8);
  Ref<SkillNexaArdo> skill = Make<SkillNexaArdo>(beam, Hero().Center());
  skill->Init(Hero(), kGraze);
  EXPECT_EQ(skill->Owner().tag, "collSkill_Power1");
  EXPECT_TRUE(skill->coll2D->IsEnabled());
  EXPECT_NEAR(skill->Owner().rotation, 0, 0.5f);
  skill->Action();
  Play("wait 0.6");
  EXPECT_GE(skill->line->points[1].x, skill->maxZ);
  // The tip advances in steps of `value_crease`, so it may pass `maxZ`, but by less than one step.
  EXPECT_LT(skill->line->points[1].x, skill->maxZ + skill->value_crease);
  // It stops at the first step that reaches 15.5.
  EXPECT_NEAR(skill->coll2D->offset.x, 15.6f, 1e-3);
  EXPECT_EQ(skill->line->endWidth, 1);
  Play("wait 0.5");
  EXPECT_LE(skill->line->endWidth, 0);
  Play("wait 0.15");
  EXPECT_FALSE(skill);
}

class MultiBallTest : public ProjectilesTest {
 protected:
  static const ObjectTemplate& Volley(float speed) {
    static std::map<float, ObjectTemplate> volleys;
    // Each speed gets one template, built on first request. Map nodes do not move when others are
    // added, so a reference returned earlier stays valid while volleys of two speeds are in use.
    // The speed is captured by value because the recipe runs later, at the spawn.
    auto [at, _] = volleys.try_emplace(speed, "TestVolley" + std::to_string(speed), [speed](GameObject& object) {
      auto& skill = object.Add<SkillMultiBall>();
      skill.speed = speed;
      for (int i = 0; i < 3; ++i) {
        GameObject& ball = object.AddChild("Ball");
        ball.position = {0, 0.3f * float(i)};
        skill.arrobjSkill.push_back(ball);
        skill.arrPosY.push_back(0.1f + 0.05f * float(i));
      }
    });
    return at->second;
  }
};

TEST_F(MultiBallTest, TheEnemysVolleyIsItsOwnAndFliesAtTheHero) {
  Face(6);
  auto& volley = Make<SkillMultiBall>(Volley(0.3f), Enemy().Center());
  volley.InitEnemy(Enemy(), kGraze);
  EXPECT_EQ(volley.types, TargetType::Enemy);
  EXPECT_EQ(volley.objTarget.Get(), &Hero().Owner());
  volley.Action();
  // `DeltaAngle` gives the shortest turn, so a rotation of -175 counts as 5 degrees from 180 just
  // as 175 does.
  EXPECT_NEAR(std::abs(DeltaAngle(volley.Owner().rotation, 180)), 0, 10);
  Play("wait 0.5");
  // The balls run along the aimed axis, which points at the hero.
  EXPECT_GT(volley.arrobjSkill[0]->position.x, 3);
  EXPECT_LT(volley.arrobjSkill[0]->WorldPosition().x, Enemy().Center().x - 3);
}

TEST_F(MultiBallTest, AVolleyGoesBackToThePoolUnlessItsCurvesEndFirst) {
  Face(6);
  // The slow volley outlives its run as an inactive pooled object, so a plain reference will do;
  // the fast one is destroyed and needs the `Ref`.
  auto& slow = Make<SkillMultiBall>(Volley(0.3f), Hero().Center());
  Ref<SkillMultiBall> fast = Make<SkillMultiBall>(Volley(1), Hero().Center());
  for (SkillMultiBall* volley : {&slow, fast.Get()}) {
    volley->Init(Hero(), kGraze);
    volley->Action();
  }
  Play("wait 1.1");
  EXPECT_FALSE(fast);
  EXPECT_TRUE(slow.Owner().IsActiveSelf());
  // Progress is speed times seconds: 0.3 x 1.1 = 0.33 here, while the volley of speed 1 has passed
  // 1, the end of its curves. At 1.5 s the slow one has reached only about 0.45, so it is time and
  // not distance that retires it.
  EXPECT_NEAR(slow.distCovered, 0.33f, 0.02f);
  Play("wait 0.4");
  EXPECT_FALSE(slow.Owner().IsActiveSelf());
  EXPECT_FALSE(slow.isAction);
}

TEST_F(ProjectilesTest, TheEnemysOrbCannotHurtBeforeItIsThrown) {
  static const ObjectTemplate orb{"TestOrb", [](GameObject& object) {
                                    object.Add<CircleCollider>(0.3f);
                                    object.Add<SkillPower1Moltar>().speed = 20;
                                  }};
  Face(6);
  Ref<SkillPower1Moltar> skill = Make<SkillPower1Moltar>(orb, Enemy().Center() + Vec2(0, 2));
  skill->InitEnemy(Enemy(), kGraze);
  EXPECT_EQ(skill->Owner().tag, "collSkill_Power1_Enemy");
  EXPECT_FALSE(skill->Owner().Get<Collider>()->IsEnabled());
  Play("wait 1.05");
  EXPECT_NEAR(skill->Owner().scale.x, 3, 1e-3);
  // Reaching full size does not release the orb; it waits for `Action`.
  EXPECT_FALSE(skill->isActiveSkill);
  skill->Action();
  EXPECT_TRUE(skill->Owner().Get<Collider>()->IsEnabled());
  // The orb starts 2 above the enemy's centre and 6 across from the hero, which gives a unit
  // direction with x near -0.95. The bound leaves room for a somewhat lower aim.
  EXPECT_LT(skill->vtMoves.x, -0.9f);
  Play("wait 1.5");
  EXPECT_FALSE(skill);
}

TEST_F(ProjectilesTest, TheRayLightsUpAimsAndEndsAfterASecond) {
  static const ObjectTemplate ray{"TestRay", [](GameObject& object) {
                                    object.Add<BoxCollider>(Vec2(4, 0.5f)).SetEnabled(false);
                                    auto& skill = object.Add<SkillPower1Sarvi>();
                                    skill.objLight = object.AddChild("Light");
                                    // Both the light and the box start switched off, so the checks
                                    // after `Action` show that they have been turned on by then.
                                    skill.objLight->SetActive(false);
                                  }};
  Face(6);
  Place(0, 6, 0);
  Ref<SkillPower1Sarvi> skill = Make<SkillPower1Sarvi>(ray, Hero().Center());
  skill->Init(Hero(), kGraze);
  skill->Action();
  EXPECT_TRUE(skill->objLight->IsActiveSelf());
  EXPECT_TRUE(skill->Owner().Get<Collider>()->IsEnabled());
  EXPECT_NEAR(skill->Owner().rotation, 0, 10);
  Play("wait 0.9");
  EXPECT_TRUE(skill);
  Play("wait 0.2");
  EXPECT_FALSE(skill);
}

TEST_F(ProjectilesTest, ABladeGrowsByItsKindAndSwingsTowardsTheOpponent) {
  static const ObjectTemplate blade{"TestBlade", [](GameObject& object) {
                                      object.Add<BoxCollider>(Vec2(0.3f, 2));
                                      object.Add<SkillSword>();
                                    }};
  struct Case {
    Characters kind;
    // `size` is the scale at the end of the growth and `swing` the rotation at the end of the
    // stroke, in degrees. A gap of 0 is the boundary case: it swings the same way as an opponent
    // on the left.
    float enemyX, size, swing;
  };
  for (const Case& c : std::vector<Case>{
           {Characters::Wendal, 6, 3, -60}, {Characters::Ardo, 0, 2.3f, 240}, {Characters::Ardo, -6, 2.3f, 240}}) {
    SCOPED_TRACE(c.enemyX);
    Face(c.enemyX);
    // Set after `Face`, which sets up the fighters, and before the blade is made, since the size
    // it grows to depends on the kind.
    Hero().character = c.kind;
    Ref<SkillSword> sword = Make<SkillSword>(blade, Hero().Center());
    sword->Init(Hero(), kGraze);
    EXPECT_EQ(sword->Owner().tag, "collSkill_Power2");
    EXPECT_FALSE(sword->Owner().Get<Collider>()->IsEnabled());
    Play("wait 1.05");
    EXPECT_NEAR(sword->Owner().scale.x, c.size, 1e-3);
    sword->Action();
    EXPECT_TRUE(sword->Owner().Get<Collider>()->IsEnabled());
    Play("wait 0.55");
    // Compared as angles, so 240 and -120 are the same end position.
    EXPECT_NEAR(DeltaAngle(sword->Owner().rotation, c.swing), 0, 1e-3);
    Play("wait 0.5");
    EXPECT_FALSE(sword);
  }
}

/// Counts the arrivals of its timed moves.
class Mover : public SkillHitCollider {
 public:
  int arrivals = 0;
  void CompleteMoveToDir() override { ++arrivals; }
};

TEST_F(ProjectilesTest, ATimedMoveWaitsThenGlidesAndSaysWhenItArrives) {
  static const ObjectTemplate mover{"TestMover", [](GameObject& object) { object.Add<Mover>(); }};
  Face(8);
  auto& skill = Make<Mover>(mover, {0, 0});
  // The move waits 0.1 s and then travels for 0.2 s. The checks fall at 0.08 s, still waiting; at
  // 0.2 s, about halfway; and at 0.35 s, past the arrival due at 0.3 s.
  skill.MoveToDir({4, 2}, 0.2f, 0.1f);
  Play("wait 0.08");
  EXPECT_EQ(skill.Owner().position, Vec2(0, 0));
  Play("wait 0.12");
  EXPECT_GT(skill.Owner().position.x, 0.5f);
  EXPECT_EQ(skill.arrivals, 0);
  Play("wait 0.15");
  EXPECT_EQ(skill.Owner().position, Vec2(4, 2));
  // Exactly one, although time ran on after the arrival: the callback must not repeat on later
  // frames.
  EXPECT_EQ(skill.arrivals, 1);
}

}  // namespace
}  // namespace brawlora
