/*
 * Spawns the projectiles of the ultimates straight from their prefabs in a duel and follows them
 * from growth to removal. Init or InitEnemy ties one to its thrower, sets its tag and leaves the
 * hit box off while it swells; Action then throws it and turns the hit box on. Where a test
 * expects the projectile to remove itself, it holds it in a Ref, which turns false once the object
 * is gone.
 */
#include "battle/projectiles/ultimate_ardo.h"
#include "battle/projectiles/ultimate_brevan.h"
#include "battle/projectiles/ultimate_moltar.h"
#include "battle/skills/power2/power2_variants.h"
#include "engine/draw/line.h"
#include "engine/physics/collider.h"
#include "engine/scene/pool.h"
#include "foundation/player/variable_system.h"
#include "tests/battle/duel_fixture.h"

namespace brawlora {
namespace {

constexpr SkillHitParams kGraze{.idEffHit = 2, .timeDesEffHit = 0.1f};

class UltimatesTest : public Duel {
 protected:
  // The prefab is an index into the match's list, and at() throws if it is out of range. T must
  // sit on the prefab's root object.
  template <class T>
  static T& Make(int prefab, Vec2 at) {
    return *Pool::Spawn(Match().arrPrefabSkillPower2.at(std::size_t(prefab)), at).Get<T>();
  }
  // Relies on the order of the children: the first is the ball that swells, the second the light
  // around it.
  static float BallSize(const UltimateArdo& ball) { return ball.Owner().Children().front()->scale.x; }
  static const Collider& HitBox(const UltimateArdo& ball) { return *ball.childCollision->Owner().Get<Collider>(); }
};

TEST_F(UltimatesTest, ABallSwellsByItsThrowersKindAndSide) {
  struct Case {
    Characters kind;
    TargetType side;
    int hero;
    /// The size at 0.3 s and at 1.6 s, and the tag of its hit box.
    float early, final;
    std::string tag;
  };
  constexpr float kHaldrStart = 3.6f;
  // Where growth has begun by 0.3 s, the early size lies 30 percent of the way from start to
  // final: for 4.5 that is 1.35 + 0.175 = 1.525. The other rows still have their starting size
  // then.
  const float start = 0.25f;
  // The three Ardo rows show that hero 73 makes the ball grow earlier on the hero's side, while an
  // enemy's ball in the same match keeps the slow start.
  for (const Case& c : std::vector<Case>{
           {Characters::Ardo, TargetType::Player, 0, start, 4.5f, "collSkill_Power2"},
           {Characters::Ardo, TargetType::Player, 73, 4.5f * 0.3f + start * 0.7f, 4.5f, "collSkill_Power2"},
           {Characters::Ardo, TargetType::Enemy, 73, start, 4.5f, "collSkill_Power2_Enemy"},
           {Characters::Haldr, TargetType::Player, 0, kHaldrStart, kHaldrStart, "collSkill_Power2"},
           {Characters::Haldr, TargetType::Enemy, 0, kHaldrStart, 4.5f, "collSkill_Power2_Enemy"},
           {Characters::Hexor, TargetType::Player, 0, 1 * 0.3f + start * 0.7f, 1, "collSkill_Power1"},
           {Characters::Hexor, TargetType::Enemy, 0, 1 * 0.3f + start * 0.7f, 1, "collSkill_Power1_Enemy"},
           {Characters::BlackArdo, TargetType::Player, 0, 3 * 0.3f + start * 0.7f, 3, "collSkill_Power2"},
       }) {
    SCOPED_TRACE(std::string(NameOf(c.kind)) + std::string(c.side == TargetType::Player ? " hero " : " enemy ") +
                 std::to_string(c.hero));
    Face(6, "story hero=" + std::to_string(c.hero));
    FighterBehaviour& thrower = FighterBehaviour::InPlay(c.side);
    // Has to come before Init, so that the ball is set up for this kind and not for the fighter
    // the match was started with.
    thrower.character = c.kind;
    auto& ball = Make<UltimateArdo>(c.kind == Characters::Haldr ? Power2Prefab::kHaldrBall : Power2Prefab::kBall,
                                    thrower.Center());
    if (c.side == TargetType::Player) {
      ball.Init(Hero(), kGraze);
    } else {
      ball.InitEnemy(Enemy(), kGraze);
    }
    EXPECT_EQ(ball.childCollision->Owner().tag, c.tag);
    EXPECT_FALSE(HitBox(ball).IsEnabled());
    Play("wait 0.3");
    EXPECT_NEAR(BallSize(ball), c.early, 0.05f);
    Play("wait 1.3");
    EXPECT_NEAR(BallSize(ball), c.final, 1e-3);
    // It was not thrown, so it is removed by hand before the next case starts its own match.
    ball.Owner().Destroy();
  }
}

TEST_F(UltimatesTest, AThrownBallFliesAtTheOpponentAndIsGoneBeyondTheArena) {
  Face(8);
  Ref<UltimateArdo> ball = Make<UltimateArdo>(Power2Prefab::kBall, Hero().Position() + Vec2(-0.5f, 2));
  ball->Init(Hero(), {.damage = 700, .idEffHit = 15, .timeDesEffHit = 0.1f});
  ball->Action();
  EXPECT_TRUE(HitBox(*ball).IsEnabled());
  // The kind of the hero puts out the light that gathered round it.
  EXPECT_FALSE(ball->Owner().Children()[1]->IsActiveSelf());
  EXPECT_GT(ball->vtMoves.x, 0.9f);
  SecondsUntil([] { return Enemy().Hp < kFullHp; });
  EXPECT_EQ(Enemy().Hp, kFullHp - 700);
  Play("wait 2");
  EXPECT_FALSE(ball);
}

TEST_F(UltimatesTest, AShotThatStartsOnItsAimPointFliesLevelInsteadOfStandingStill) {
  Face(6);
  // Two equal points give a zero difference, which has no direction, so the facing of the given
  // fighter decides.
  EXPECT_EQ(FlightDirection({1, 2}, {1, 2}, &Hero()), Vec2(Hero().Facing(), 0));
  EXPECT_EQ(FlightDirection({1, 2}, {1, 2}, &Enemy()), Vec2(Enemy().Facing(), 0));
  // The ball leaves from a unit behind itself.
  Ref<UltimateArdo> ball = Make<UltimateArdo>(Power2Prefab::kBall, AimPoint(Enemy().Owner()) + Vec2(1, 0));
  ball->Init(Hero(), kGraze);
  ball->Action();
  // Made one unit to the right of the aim point, the ball measures from the aim point itself and
  // gets a zero difference. It takes the hero's facing instead, and being gone 2 s later shows
  // that it moved.
  EXPECT_EQ(ball->vtMoves, Vec2(1, 0));
  Play("wait 2");
  EXPECT_FALSE(ball);
}

TEST_F(UltimatesTest, AnOrbSwellsToItsOwnSizeWithItsHitBoxOffUntilItIsThrown) {
  struct Case {
    Characters kind;
    bool isPartners;
    float size;
  };
  for (const Case& c : std::vector<Case>{
           {Characters::Moltar, false, 4}, {Characters::Hexor, false, 1.5f}, {Characters::Ardo, true, 1.5f}}) {
    SCOPED_TRACE(std::string(NameOf(c.kind)));
    Face(6);
    Hero().character = c.kind;
    Ref<UltimateMoltar> orb = Make<UltimateMoltar>(Power2Prefab::kMoltarOrb, Hero().Center());
    // Set before Init, as the size depends on it: a partner's orb grows to 1.5.
    orb->isForCharHelp = c.isPartners;
    orb->Init(Hero(), kGraze);
    EXPECT_EQ(orb->Owner().tag, "collSkill_Power2");
    EXPECT_FALSE(orb->Owner().Get<Collider>()->IsEnabled());
    Play("wait 1.1");
    EXPECT_NEAR(orb->Owner().scale.x, c.size, 1e-3);
    orb->Action();
    EXPECT_TRUE(orb->Owner().Get<Collider>()->IsEnabled());
    EXPECT_EQ(orb->speed, UltimateMoltar::kSpeed);
    Play("wait 2");
    EXPECT_FALSE(orb);
  }
}

TEST_F(UltimatesTest, TheDoubleBeamTurnsToItsTargetGrowsToItsLengthAndEndsASecondLater) {
  // The first three angles come back 90 higher, while 45 comes back unchanged.
  for (const auto& [a, turn] : std::vector<std::pair<float, float>>{{-90, 0}, {0, 90}, {-270, -180}, {45, 45}}) {
    EXPECT_EQ(UltimateBrevan::TurnFor(a), turn) << a;
  }
  Face(8);
  Ref<UltimateBrevan> beam = Make<UltimateBrevan>(Power2Prefab::kDoubleBeam, Hero().Center());
  beam->InitEnemy(Enemy(), kGraze);
  EXPECT_EQ(beam->Owner().tag, "collSkill_Power2_Enemy");
  // Taken as a difference of angles, so that 180 and -180 count as the same turn to the left.
  EXPECT_NEAR(std::abs(DeltaAngle(beam->Owner().rotation, 180)), 0, 1e-3);
  EXPECT_FALSE(beam->coll2D->IsEnabled());
  beam->Action();
  EXPECT_TRUE(beam->coll2D->IsEnabled());
  Play("wait 0.5");
  EXPECT_EQ(beam->line->points[1].x, beam->maxZ);
  EXPECT_EQ(beam->line1->points[1].x, beam->maxZ);
  EXPECT_NEAR(beam->coll2D->offset.x, 22, 1e-3);
  // The checks fall 1.2 s and 1.5 s after Action, so the beam has to end between the two.
  Play("wait 0.7");
  EXPECT_TRUE(beam) << "it holds for a second";
  Play("wait 0.3");
  EXPECT_FALSE(beam);
}

}  // namespace
}  // namespace brawlora
