/*
 * Follows a hit from a projectile's collider to the HP and hit counters of the two fighters. Most
 * tests place a hit box or a pooled skill on a fighter, set it up for one side, let the game run a
 * few frames and then compare HP, counters and the state of the object. Pooled objects come back
 * with what earlier hits did to them, so the last test throws the same object twice.
 */
#include "battle/projectiles/skill_sword.h"
#include "battle/projectiles/skills_movement.h"
#include "engine/physics/collider.h"
#include "engine/scene/pool.h"
#include "tests/battle/duel_fixture.h"

namespace brawlora {
namespace {

class DamagePathTest : public Duel {
 protected:
  /// A bare hit box at a fighter's chest, set up for the given side, with its collider on itself or on a child.
  SkillHitCollider& HitBoxAt(FighterBehaviour& target, TargetType side, float damage, bool onChild = false) {
    // Both templates are static, so repeated calls hand the pool the same template objects.
    static const ObjectTemplate own{"TestHitBox", [](GameObject& object) {
                                      object.Add<BoxCollider>(Vec2(0.5f));
                                      object.Add<SkillHitCollider>();
                                    }};
    static const ObjectTemplate child{"TestChildHitBox", [](GameObject& object) {
                                        object.Add<SkillHitCollider>();
                                        GameObject& part = object.AddChild("Part");
                                        part.Add<BoxCollider>(Vec2(0.5f));
                                        part.Add<ChildCollision>();
                                      }};
    GameObject& object = Pool::Spawn(onChild ? child : own, target.Center());
    auto& box = *object.Get<SkillHitCollider>();
    const SkillHitParams hit{.damage = damage, .idEffHit = 2, .timeDesEffHit = 0.1f};
    // The side names the thrower, not the victim. A box on the hero with side Player is therefore
    // the hero's own and must not hurt him.
    if (side == TargetType::Player) {
      box.Init(Hero(), hit);
    } else {
      box.InitEnemy(Enemy(), hit);
    }
    return box;
  }
};

TEST_F(DamagePathTest, EachHitOfTheDuelModesCountsItsMultipleOfTheBaseDamage) {
  struct Case {
    std::string mode;
    float multiple;
    int heroCount;
  };
  // The enemy's own damage entry adds 2 in every mode.
  for (const Case& c : std::vector<Case>{{"pvp", 7, 9}, {"pvp", 0.5f, 3}, {"challenge", 250, 102}, {"story", 7, 2}}) {
    SCOPED_TRACE(c.mode + " x" + std::to_string(c.multiple));
    Face(30, c.mode);
    // Set after Face, which resets HP to 1000. The largest hit, 250 * 100 = 25000, would otherwise
    // kill.
    Enemy().Hp = Enemy().MaxHp = 1e6f;
    Match().countHitDameEnemy = 5;
    HitBoxAt(Enemy(), TargetType::Player, c.multiple * kHeroDamage);
    Play("wait 0.05");
    EXPECT_EQ(Enemy().Hp, 1e6f - c.multiple * kHeroDamage);
    EXPECT_EQ(Match().countHitDamePlayer, c.heroCount);
    EXPECT_EQ(Match().countHitDameEnemy, 0);
  }

  Face(30, "pvp");
  Match().countHitDamePlayer = 4;
  // The other way round, 120 damage over the enemy's base of 40 counts exactly 3, with no extra 2,
  // and the hero's run of 4 hits is reset.
  HitBoxAt(Hero(), TargetType::Enemy, 3 * kEnemyDamage);
  Play("wait 0.05");
  EXPECT_EQ(Hero().Hp, kFullHp - 3 * kEnemyDamage);
  EXPECT_EQ(Match().countHitDameEnemy, 3);
  EXPECT_EQ(Match().countHitDamePlayer, 0);
}

TEST_F(DamagePathTest, NoObjectHurtsItsOwnSideNorTouchesItsCounters) {
  Face(30);
  Match().countHitDamePlayer = 4;
  Match().countHitDameEnemy = 5;
  HitBoxAt(Hero(), TargetType::Player, 100);
  // One box has its collider on itself and the other on a child, so both ways of reporting a
  // contact are covered.
  HitBoxAt(Enemy(), TargetType::Enemy, 100, true);
  Play("wait 0.1");
  EXPECT_EQ(Hero().Hp, kFullHp);
  EXPECT_EQ(Enemy().Hp, kFullHp);
  EXPECT_EQ(Match().countHitDamePlayer, 4);
  EXPECT_EQ(Match().countHitDameEnemy, 5);
}

TEST_F(DamagePathTest, TheEnemySwitchesOffTheObjectsOwnColliderButNotAChilds) {
  Face(30);
  for (const bool onChild : {false, true}) {
    SCOPED_TRACE(onChild ? "on a child" : "on the object");
    Enemy().Hp = kFullHp;
    SkillHitCollider& box = HitBoxAt(Enemy(), TargetType::Player, 10, onChild);
    Play("wait 0.05");
    EXPECT_EQ(Enemy().Hp, kFullHp - 10);
    // Out of touch and back: a new contact.
    box.Owner().position.y += 5;
    Play("wait 0.05");
    box.Owner().position = Enemy().Center();
    Play("wait 0.05");
    // A collider on the object is switched off by the first hit, so the second contact costs
    // nothing and 10 is lost in total. One on a child stays on and hits twice, for 20.
    EXPECT_EQ(Enemy().Hp, kFullHp - (onChild ? 20 : 10));
    EXPECT_TRUE(box.Owner().IsActiveSelf());
    // The hit leaves the object active, so the test hands it back itself before the next pass.
    Pool::Recycle(box.Owner());
  }
}

TEST_F(DamagePathTest, TheHitCarriesItsKnockDownAndReturnsItsObjectWhenAsked) {
  Face(8);
  GameObject& object = Pool::Spawn(Match().arrPrefabSkill1.at(0), Enemy().Center());
  object.Get<BaseSkill>()->Init(Hero(), {.damage = 30,
                                         .isDestroyWhenHit = true,
                                         .timeDestroy = 0.2f,
                                         .idEffHit = 2,
                                         .timeDesEffHit = 0.1f,
                                         .isHitFalling = true});
  Play("wait 0.05");
  EXPECT_TRUE(Enemy().isFalling);
  EXPECT_EQ(Enemy().Hp, kFullHp - 30);
  // The effect is shown where the two touched.
  const Vec2 contact = object.Get<BaseSkill>()->vtEffHit;
  EXPECT_LT(std::abs(contact.x - Enemy().Position().x), 1.5f);
  EXPECT_GT(contact.y, Enemy().Position().y);
  // Slow motion stretches the wait before the object goes back to the pool.
  EXPECT_NEAR(SecondsUntil([&] { return !object.IsActiveSelf(); }), 0.2, 0.05);
}

// The hero's blast is switched off by the enemy it hits; the same pooled object must hurt again when the enemy throws
// it, whose set-up leaves the collider alone.
TEST_F(DamagePathTest, APooledShotComesBackWithItsTemplatesCollider) {
  Face(8);
  GameObject& first = Pool::Spawn(Match().arrPrefabSkill1.at(0), Enemy().Center());
  const SkillHitParams hit{.damage = 30, .isDestroyWhenHit = true, .idEffHit = 2, .timeDesEffHit = 0.1f};
  first.Get<BaseSkill>()->Init(Hero(), hit);
  Play("wait 0.1");
  ASSERT_EQ(Enemy().Hp, kFullHp - 30);
  ASSERT_FALSE(first.IsActiveSelf());
  // The object goes into the pool with its collider off, the state that the second throw must not
  // inherit.
  ASSERT_FALSE(first.Get<Collider>()->IsEnabled());

  GameObject& again = Pool::Spawn(Match().arrPrefabSkill1.at(0), Hero().Center());
  // Only the same object proves anything here; a fresh one would have its collider on anyway.
  ASSERT_EQ(&again, &first);
  again.Get<BaseSkill>()->InitEnemy(Enemy(), hit);
  Play("wait 0.05");
  EXPECT_EQ(Hero().Hp, kFullHp - 30);
}

}  // namespace
}  // namespace brawlora
