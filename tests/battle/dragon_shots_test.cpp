/*
 * Tests the projectiles that seek their prey by themselves. The dragons circle the opponent with
 * their collider off, then switch it on and dive; a hit returns them to the pool. The homing
 * projectiles steer by a direction worked out from a chosen target or from a fixed point. Since
 * these objects may vanish during a test, it holds them by Ref where it has to notice that.
 */
#include "battle/projectiles/dragon_skill_shot.h"
#include "battle/projectiles/homing_projectile.h"
#include "battle/skills/power2/power2_variants.h"
#include "engine/physics/collider.h"
#include "engine/scene/pool.h"
#include "tests/battle/duel_fixture.h"

namespace brawlora {
namespace {

constexpr SkillHitParams kBite{.damage = 80, .isDestroyWhenHit = true, .idEffHit = 4, .timeDesEffHit = 0.1f};

class DragonShotsTest : public Duel {
 protected:
  static DragonSkillShot& Dragon(Vec2 at) {
    return *Pool::Spawn(Match().arrPrefabSkillPower2.at(Power2Prefab::kDragon), at).Get<DragonSkillShot>();
  }
  static const Collider& HitBox(const DragonSkillShot& dragon) { return *dragon.Owner().Get<Collider>(); }
};

TEST_F(DragonShotsTest, ADragonRoamsAboutItsPreyHarmlesslyThenDivesAtIt) {
  Face(8);
  Ref<DragonSkillShot> dragon = Dragon(Hero().Center());
  dragon->Init(Hero(), kBite);
  EXPECT_EQ(dragon->enemyController.Get(), &Enemy());
  EXPECT_FALSE(HitBox(*dragon).IsEnabled());
  // Set-up alone only finds the prey. The dragon stays inactive until _Init releases it.
  Play("wait 0.5");
  EXPECT_FALSE(dragon->isActive) << "it waits to be released";
  dragon->_Init();
  const Vec2 prey = Enemy().Center();
  int roamPoints = 0;
  Vec2 last{};
  while (!dragon->isOut) {
    Play("wait 0.02");
    // The dive can begin during the wait above. The collider is then on and the target is the
    // enemy itself, so the roaming checks below no longer apply.
    if (dragon->isOut) break;
    EXPECT_FALSE(HitBox(*dragon).IsEnabled());
    const Vec2 offset = dragon->target - prey;
    EXPECT_GE(offset.x, DragonSkillShot::kRoamLeft - 1e-3);
    EXPECT_LE(offset.x, DragonSkillShot::kRoamRight + 1e-3);
    // Roaming heights are whole units from the prey's centre, while sideways any value between the
    // limits will do.
    EXPECT_NEAR(offset.y, std::round(offset.y), 1e-3);
    EXPECT_GE(offset.y, float(DragonSkillShot::kRoamLow) - 1e-3);
    EXPECT_LE(offset.y, float(DragonSkillShot::kRoamHigh) + 1e-3);
    // Roam points are counted by changes of target, so the same point drawn twice in a row counts
    // once.
    if (dragon->target != last) ++roamPoints;
    last = dragon->target;
  }
  // A new point at least every half second.
  EXPECT_GE(roamPoints, 3);
  EXPECT_EQ(Enemy().Hp, kFullHp);
  EXPECT_TRUE(HitBox(*dragon).IsEnabled());
  // For the dive the target moves from a point near the enemy to the enemy's centre.
  EXPECT_EQ(dragon->target, Enemy().Center());
  // The hit puts it back in the pool.
  SecondsUntil([&] { return !dragon->Owner().IsActiveSelf(); });
  EXPECT_EQ(Enemy().Hp, kFullHp - kBite.damage);
}

TEST_F(DragonShotsTest, ADiveTakesAtwentiethOfASecondForEachUnitOfItsWay) {
  Face(10);
  // A hit would end the dive early.
  Hero().boxColl2D->SetEnabled(false);
  Ref<DragonSkillShot> dragon = Dragon(Hero().Center());
  dragon->InitEnemy(Enemy(), kBite);
  EXPECT_EQ(dragon->charController.Get(), &Hero());
  dragon->_Init();
  SecondsUntil([&] { return dragon->isOut; });
  // Measured at the moment the dive begins, because its duration depends on the distance left from
  // there.
  const float way = Distance(dragon->Owner().position, dragon->target);
  // A dive that misses ends with the dragon destroyed, which empties the Ref, whereas one that
  // hits goes back to the pool.
  const double took = SecondsUntil([&] { return !dragon; });
  EXPECT_NEAR(took, way * DragonSkillShot::kDiveSecondsPerUnit, 0.04);
  EXPECT_EQ(Hero().Hp, kFullHp);
}

TEST_F(DragonShotsTest, TheShorterDragonReleasesItselfOnEitherSideAndGoesBackToThePool) {
  static const ObjectTemplate shorter{"TestDragon2", [](GameObject& object) {
                                        object.Add<CircleCollider>(0.5f).isTrigger = true;
                                        object.Add<DragonSkillShot2>();
                                      }};
  for (const TargetType side : {TargetType::Player, TargetType::Enemy}) {
    Face(8);
    FighterBehaviour& prey = FighterBehaviour::InPlay(side).Opponent();
    Ref<GameObject> object = Pool::Spawn(shorter, FighterBehaviour::InPlay(side).Center());
    auto& dragon = *object->Get<DragonSkillShot2>();
    if (side == TargetType::Player) {
      dragon.Init(Hero(), kBite);
    } else {
      dragon.InitEnemy(Enemy(), kBite);
    }
    // Unlike the longer dragon, this one is active straight after set-up, without a call to _Init.
    EXPECT_TRUE(dragon.isActive);
    const double roamed = SecondsUntil([&] { return dragon.isOut; });
    EXPECT_NEAR(roamed, 0.9, 0.03);
    // The wait accepts both endings, so a destroyed object does not run into the time limit; the
    // last check tells the two apart.
    SecondsUntil([&] { return !object || !object->IsActiveSelf(); });
    EXPECT_LT(prey.Hp, kFullHp);
    EXPECT_TRUE(object) << "destroyed instead of going back to the pool";
  }
}

class HomingTest : public Duel {
 protected:
  template <class T>
  static T& Homing(Vec2 at) {
    GameObject& object = GameObject::Create("Homing");
    object.position = at;
    object.Add<CircleCollider>(0.2f).isTrigger = true;
    // Without gravity the speed stays at the projectile's own value, which a test compares with
    // the length of its velocity.
    object.Add<RigidBody>().gravityScale = 0;
    return object.Add<T>();
  }
};

TEST_F(HomingTest, WithNothingToChaseItHeadsForThePointAboveTheMiddle) {
  Face(8);
  auto& homing = Homing<FindAndKillEnemy>({0, 0});
  Play("wait 0.02");
  EXPECT_EQ(homing.tong, 0);
  EXPECT_FALSE(homing.a);
  // The direction runs from the goal to the projectile, not towards the goal: from the origin, a
  // point straight above gives (0, -1).
  EXPECT_NEAR(Distance(homing.point2Target, Vec2(0, -1)), 0, 1e-3);
  // The fighters' tag has a small letter, so the enemy is no candidate either.
  EXPECT_GT(homing.rb->angularVelocity, 0) << "it turns up, towards the point";
  EXPECT_NEAR(Length(homing.rb->velocity), homing.velo, 1e-3);
}

TEST_F(HomingTest, ItChasesOnlyInsideItsBoxAndTheDragonInAWiderOne) {
  Face(8);
  GameObject& prey = GameObject::Create("Prey");
  prey.tag = FindAndKillEnemy::kPreyTag;
  // At 3.5 to the side the prey is found and stored as the closest, yet it lies outside the chase
  // box, so the projectile still steers by the free-flight point.
  prey.position = {3.5f, 0};
  auto& homing = Homing<FindAndKillEnemy>({0, 0});
  Play("wait 0.02");
  EXPECT_EQ(homing.tong, 1);
  EXPECT_EQ(homing.closest.Get(), &prey);
  EXPECT_NEAR(Distance(homing.point2Target, Normalized(homing.Owner().position - FindAndKillEnemy::kFreeFlightPoint)),
              0, 1e-3);

  auto& dragon = Homing<UpdateDragon>({0, 0});
  // Handed over directly, the same prey at the same distance is within the dragon's reach, so its
  // direction comes from the prey.
  dragon.closest = prey;
  Play("wait 0.02");
  EXPECT_NEAR(Distance(dragon.point2Target, Normalized(dragon.Owner().position - prey.position)), 0, 1e-3);
}

}  // namespace
}  // namespace brawlora
