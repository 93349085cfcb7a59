/*
 * Puts a fighter's animator straight into an attack state and checks what the state opens and
 * closes on the fighter. No button or AI takes part, so timing and clean-up belong to entering and
 * leaving the state alone.
 */
#include "engine/animation/animator.h"
#include "tests/battle/duel_fixture.h"

namespace brawlora {
namespace {

class SkillFrameworkTest : public Duel {
 protected:
  // Fails if the animator has already moved on after the short wait. The assertion returns from
  // this helper and not from the calling test.
  void Enter(FighterBehaviour& fighter, std::string_view state) {
    fighter.anim->Play(state);
    Play("wait 0.02");
    ASSERT_EQ(fighter.anim->StateName(), state);
  }
};

TEST_F(SkillFrameworkTest, AFinisherOpensItsHitBoxAfterItsWindUpAndNeverOnceItIsLeft) {
  Face(9);
  const GameObject& box = *Hero().collMeleeSpecial;
  Enter(Hero(), "atk_finish_combo");
  EXPECT_FALSE(box.IsActiveSelf());
  Play("wait 0.1");
  EXPECT_TRUE(box.IsActiveSelf());
  EXPECT_TRUE(Hero().isSpecialMeleeAtk);

  Enter(Hero(), "Idle");
  EXPECT_FALSE(box.IsActiveSelf());
  EXPECT_FALSE(Hero().isSpecialMeleeAtk);
  Enter(Hero(), "atk_finish_combo");
  // Leaves during the wind-up, before the box has opened. The 0.3 s that follow are well past the
  // moment it would have done so.
  Enter(Hero(), "Idle");
  Play("wait 0.3");
  EXPECT_FALSE(box.IsActiveSelf());
}

TEST_F(SkillFrameworkTest, TheTeleportStrikeAndTheEnemysFinisherOpenAtOnce) {
  Face(9);
  Enter(Hero(), "atk_teleport");
  EXPECT_TRUE(Hero().collKicks[0]->IsActiveSelf() && Hero().collKicks[1]->IsActiveSelf());
  Enter(Enemy(), "atk_finish_combo1");
  EXPECT_TRUE(Enemy().collMeleeSpecial->IsActiveSelf());
  Enter(Enemy(), "Idle");
  EXPECT_FALSE(Enemy().collMeleeSpecial->IsActiveSelf());
}

// Idle between the punches makes each of them a new entry into the state; the variant must still
// alternate across those entries.
TEST_F(SkillFrameworkTest, EachPunchTakesTheOtherVariantFromTheLast) {
  Face(9);
  std::vector<float> variants;
  for (int punch = 0; punch < 3; ++punch) {
    Enter(Enemy(), "atk_punch");
    variants.push_back(Enemy().anim->GetFloat("idMeleeAttack"));
    Enter(Enemy(), "Idle");
  }
  EXPECT_EQ(variants, (std::vector<float>{0, 1, 0}));
}

}  // namespace
}  // namespace brawlora
