// The keyboard fighter, driven by its keys and its public calls on a bench with a ground and a standing target.
#include <gtest/gtest.h>

#include <functional>

#include "battle/match/game_manager.h"
#include "battle/prototype/handle_animation.h"
#include "battle/prototype/handle_dame_colliders.h"
#include "battle/prototype/player_controller.h"
#include "battle/prototype/player_movement.h"
#include "battle/prototype/prototype_fighter.h"
#include "battle/prototype/state_manager.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "foundation/fighters/fighter_figure.h"
#include "foundation/fighters/fighter_skin.h"
#include "foundation/platform/cc_interface.h"

namespace brawlora::prototype {
namespace {

constexpr float kFloor = -4.4f;
constexpr float kTick = Time::kTick;

// The bench shared by the fighter tests. Members are initialised in the order they are declared:
// the engine comes first, the target before the fighter that is given it, and the state manager
// after the fighter, because its instance is dereferenced on the spot. They are public so that the
// lambdas in the tests can reach them through a plain reference to the bench.
class PrototypeFighter : public ::testing::Test {
 public:
  Engine run;
  GameObject& ground = CreatePrototypeGround(kFloor);
  GameObject& target = GameObject::Create("Target");
  PlayerController& fighter = CreatePrototypeFighter({-4, kFloor}, &target);
  StateManager& state = *StateManager::Instance();
  GameObject& body = fighter.Owner();

  void SetUp() override {
    target.position = {4, kFloor};
    run.Tick();
  }

  Animator& Anim() const { return *fighter.handleAnimation->anim; }
  FighterFigure& Figure() const { return *body.GetInChildren<FighterFigure>(); }

  // Gives the press and the release a tick each, so two ticks have passed when it returns.
  void Press(KeyCode key) {
    Input::ReportKey(key, true);
    run.Tick();
    Input::ReportKey(key, false);
    run.Tick();
  }
  // Holds all the keys together for the given time, then runs one more tick with them up, so the
  // fighter has noticed the release before a test looks at it.
  void Hold(std::initializer_list<KeyCode> keys, float seconds) {
    for (const KeyCode key : keys) Input::ReportKey(key, true);
    run.RunFor(seconds);
    for (const KeyCode key : keys) Input::ReportKey(key, false);
    run.Tick();
  }
};

// The teleport lands 1.2 beyond the target on the side away from the fighter: from -4 it goes to 4
// + 1.2 = 5.2, from 9 to 4 - 1.2 = 2.8.
TEST_F(PrototypeFighter, FacesItsTargetAndTeleportsToItsFarSide) {
  struct Case {
    float fighterX;
    bool mirrored;
    float landsAt;
  };
  // Standing exactly at the target's x counts as not right of it.
  for (const Case& row : {Case{-4, false, 5.2f}, Case{4, false, 5.2f}, Case{9, true, 2.8f}}) {
    body.position = {row.fighterX, kFloor};
    // Raised by one so that the height checked after the teleport is the target's and not the
    // floor the fighter stood on.
    target.position = {4, kFloor + 1};
    run.Tick();
    EXPECT_EQ(state.IsScalecheck(), row.mirrored) << row.fighterX;
    EXPECT_EQ(body.scale, Vec2(row.mirrored ? -1.0f : 1.0f, 1)) << row.fighterX;
    fighter.OnTeleport();
    run.RunFor(0.4f);
    EXPECT_NEAR(body.position.x, row.landsAt, 1e-4f) << row.fighterX;
    EXPECT_EQ(body.position.y, target.position.y) << row.fighterX;
  }
}

// The figure is clear for more than 0.1 s and back by 0.2 s, while the teleport state itself goes
// on until some time before 0.4 s. Being visible is therefore no sign that the teleport is over.
TEST_F(PrototypeFighter, IsSeenAgainAfterATeleportInBothPresentations) {
  CC_Interface& facade = GameObject::Create().Add<CC_Interface>();
  for (const bool review : {false, true}) {
    facade.isForReview = review;
    fighter.OnTeleport();
    run.Tick();
    EXPECT_EQ(Figure().color, kClear) << review;
    EXPECT_TRUE(state.IsTeleport());
    EXPECT_TRUE(Anim().GetBool("isTeleport"));
    // A second call while it is gone changes nothing.
    fighter.OnTeleport();
    run.RunFor(0.1f);
    EXPECT_EQ(Figure().color, kClear) << review;
    run.RunFor(0.1f);
    EXPECT_EQ(Figure().color, kWhite) << review;
    EXPECT_TRUE(state.IsTeleport());
    run.RunFor(0.2f);
    EXPECT_FALSE(state.IsTeleport());
    EXPECT_FALSE(Anim().GetBool("isTeleport"));
    EXPECT_EQ(Figure().color, kWhite) << review;
  }
}

TEST_F(PrototypeFighter, EachTimedStateEndsByItself) {
  struct Phase {
    // The state names are overloaded as a getter and a setter. The const, argument-free type of
    // this pointer is what makes the expressions in the table pick the getter.
    bool (StateManager::*flag)() const;
    float seconds;
  };
  struct Case {
    const char* name;
    std::function<void(PrototypeFighter&)> start;
    std::vector<Phase> phases;
  };
  const std::vector<Case> cases{
      {"melee", [](auto& bench) { bench.state.IsAttack(true); }, {{&StateManager::IsAttack, 0.33f}}},
      {"skill 1", [](auto& bench) { bench.state.IsSkill1(true); }, {{&StateManager::IsSkill1, 0.25f}}},
      {"hit", [](auto& bench) { bench.Press(KeyCode::J); }, {{&StateManager::IsHit, 0.16f}}},
      {"knock-down",
       [](auto& bench) { bench.Press(KeyCode::H); },
       {{&StateManager::IsFalling, 0.65f}, {&StateManager::IsStandUp, 0.6f}}},
      {"power skill",
       [](auto& bench) { bench.fighter.OnSkillSpecial1(1); },
       {{&StateManager::IsChargeSkill, 1}, {&StateManager::IsPowerSkill, 0.6f}}},
      {"transformation", [](auto& bench) { bench.fighter.OnTransform(); }, {{&StateManager::IsTransform, 1.3f}}},
  };
  for (const Case& row : cases) {
    row.start(*this);
    // Each phase still holds a few ticks before its length and is over a few ticks after it. A start by key, and
    // a second phase, have run for a tick or more by the time they are looked at.
    float begun = 0;
    for (const Phase& phase : row.phases) {
      // The melee attack, for instance, must still hold three ticks before 0.33 s and be over one
      // tick after it. The state is read through its getter, so nothing but the passing time can
      // have ended it.
      run.RunFor(phase.seconds - begun - 3 * kTick);
      EXPECT_TRUE((state.*phase.flag)()) << row.name;
      run.RunFor(4 * kTick);
      EXPECT_FALSE((state.*phase.flag)()) << row.name;
      // The four ticks above ran one tick past the end of this phase, so the next phase has
      // already used up a tick of its own length.
      begun = kTick;
    }
    // The cases share one fighter, so what the last state left behind gets time to settle before
    // the next begins.
    run.RunFor(0.3f);
  }
}

// Follows three states from the state manager through the animator to the clip on the figure, and
// checks that what they switched on goes off again.
TEST_F(PrototypeFighter, ShowsItsStatesToTheAnimatorAndPlaysTheirClips) {
  state.IsSkill1(true);
  run.Tick();
  EXPECT_TRUE(Anim().GetBool("isSkill1"));
  EXPECT_TRUE(fighter.effHandL->IsActiveSelf());
  EXPECT_EQ(Anim().StateName(), "Skill1");
  // Longer than the 0.25 s the skill lasts, so the glow of either hand must be gone.
  run.RunFor(0.4f);
  EXPECT_FALSE(fighter.effHandL->IsActiveSelf());
  EXPECT_FALSE(fighter.effHandR->IsActiveSelf());

  fighter.OnSkillSpecial1(1);
  // The call sets this float at once; the animator's state and the figure's clip below need a tick
  // to follow.
  EXPECT_EQ(Anim().GetFloat("powerSkillCount"), 1);
  run.Tick();
  EXPECT_EQ(Anim().StateName(), "ChargeSkill");
  EXPECT_EQ(Figure().ClipName(), "charge_orb");
  // The charge lasts one second, so this lands in the release phase, which goes on for 0.6 s.
  run.RunFor(1.1f);
  EXPECT_TRUE(Anim().GetBool("isSkillPower"));
  EXPECT_EQ(Figure().ClipName(), "release_orb");

  state.IsAttack(true);
  // The animator gets this value as attackCount. It falls back to 0 when the attack of 0.33 s
  // ends, so the next combo starts from nothing.
  fighter.timePressed = 2;
  run.Tick();
  EXPECT_TRUE(Anim().GetBool("Attack1"));
  EXPECT_EQ(Anim().GetFloat("attackCount"), 2);
  run.RunFor(0.4f);
  EXPECT_EQ(fighter.timePressed, 0);
}

// The transformation takes 1.3 s: after 1.2 s the first skin is still worn, after 1.4 s the
// second.
TEST_F(PrototypeFighter, PutsOnTheSecondSkinWhenItsTransformationEnds) {
  const Skin transformed = MakeFighterSkin(Roster::Get().Hero(6).look, Figure().GetRig());
  // Skins are told apart by their number of attachments. Were the two numbers equal, the checks
  // below could not tell whether the skin had changed, so the test stops here.
  ASSERT_NE(Figure().WornSkin().attachments.size(), transformed.attachments.size());
  fighter.OnTransform();
  run.RunFor(1.2f);
  EXPECT_EQ(Anim().StateName(), "Transform");
  EXPECT_NE(Figure().WornSkin().attachments.size(), transformed.attachments.size());
  run.RunFor(0.2f);
  EXPECT_EQ(Figure().WornSkin().attachments.size(), transformed.attachments.size());
}

TEST_F(PrototypeFighter, WalksFliesAndLandsByItsKeys) {
  struct Case {
    std::initializer_list<KeyCode> keys;
    Vec2 direction;
    float pose;
  };
  // Holding D and A together moves forward only; S on the ground does nothing.
  for (const Case& row : {Case{{KeyCode::D}, {1, 0}, 1}, Case{{KeyCode::A}, {-1, 0}, 0},
                          Case{{KeyCode::D, KeyCode::A}, {1, 0}, 1}, Case{{KeyCode::S}, {0, 0}, 1}}) {
    // The cases run on from one another, so the distance is measured from where the last one
    // ended.
    const Vec2 from = body.position;
    for (const KeyCode key : row.keys) Input::ReportKey(key, true);
    run.RunFor(0.5f);
    // Half a second at the fighter's speed; the tolerance leaves room for the ticks at which the
    // movement starts and stops.
    EXPECT_NEAR(Distance(body.position, from + row.direction * (0.5f * fighter.playerMovement->speed)), 0, 0.11f);
    EXPECT_EQ(Anim().GetFloat("isMoveForward"), row.pose);
    for (const KeyCode key : row.keys) Input::ReportKey(key, false);
    run.Tick();
    EXPECT_EQ(Anim().GetFloat("Movement"), 0);
  }

  Hold({KeyCode::W}, 0.5f);
  EXPECT_GT(body.position.y, kFloor + 2);
  EXPECT_FALSE(state.IsOnGround());
  EXPECT_EQ(fighter.fatorOnGroud, 0);
  EXPECT_EQ(Anim().GetFloat("isOnGround"), 0);
  // Two seconds are more than the way down needs after half a second of climbing.
  Hold({KeyCode::S}, 2);
  EXPECT_TRUE(state.IsOnGround());
  EXPECT_EQ(Anim().GetFloat("isOnGround"), 1);
  EXPECT_NEAR(body.position.y, kFloor, 0.2f);
}

// Starts exactly on each bound and pushes outwards, so any step past it would show as a different
// number.
TEST_F(PrototypeFighter, StopsAtItsBoundsAndWhileItAttacksOrBlocks) {
  body.position = {PlayerController::kArenaHalfWidth, kFloor};
  Hold({KeyCode::D}, 0.3f);
  EXPECT_EQ(body.position.x, PlayerController::kArenaHalfWidth);
  body.position = {0, PlayerMovement::kCeiling};
  Hold({KeyCode::W}, 0.3f);
  EXPECT_EQ(body.position.y, PlayerMovement::kCeiling);

  body.position = {0, kFloor};
  run.Tick();
  for (const bool attacking : {true, false}) {
    // One pass attacks without blocking and the other blocks without attacking, so that each state
    // must stop the walk alone. The run of 0.2 s ends before the attack's 0.33 s do.
    state.IsAttack(attacking);
    state.IsBlock(!attacking);
    fighter.playerMovement->isMoveL = true;
    run.RunFor(0.2f);
    EXPECT_EQ(body.position.x, 0) << attacking;
  }
}

// With the target on its right the fighter is pushed to the left: 0.25 by a hit, 2 by a
// knock-down. The wall at -16.8 cuts this short, as -16.7 - 0.25 would be -16.95 and -15.5 - 2
// would be -17.5.
TEST_F(PrototypeFighter, IsPushedBackByHitsNoFartherThanTheWall) {
  struct Case {
    KeyCode key;
    float fromX, toX;
  };
  for (const Case& row : {Case{KeyCode::J, 0, -0.25f}, Case{KeyCode::J, -16.7f, -16.8f}, Case{KeyCode::H, 0, -2},
                          Case{KeyCode::H, -15.5f, -16.8f}}) {
    body.position.x = row.fromX;
    Press(row.key);
    // Covers the whole knock-down, 0.65 s of falling and 0.6 s of standing up, so the next case
    // starts from a fighter at rest.
    run.RunFor(1.5f);
    EXPECT_NEAR(body.position.x, row.toX, 1e-4f) << row.fromX;
  }
  // The last case was a knock-down, and the animator keeps this flag after both of its phases are
  // over.
  EXPECT_TRUE(Anim().GetBool("isHitFalling"));
}

// A target on the left is turned by half a circle, because the fighter mirrors itself instead of
// standing on its head: up and to the left is 135 degrees and becomes 135 - 180 = -45.
TEST_F(PrototypeFighter, TiltsTowardsItsTarget) {
  struct Case {
    Vec2 targetOffset;
    float degrees;
  };
  // Straight left folds from -180 to 0; straight below, at exactly a quarter turn, does not fold.
  for (const Case& row : {Case{{5, 0}, 0}, Case{{-5, 0}, 0}, Case{{0, -5}, -90}, Case{{0, 5}, 90}, Case{{5, 5}, 45},
                          Case{{-5, 5}, -45}}) {
    target.position = body.position + row.targetOffset;
    fighter.GetAngleWithEnemy(true);
    EXPECT_NEAR(body.rotation, row.degrees, 1e-3f) << row.targetOffset.x << " " << row.targetOffset.y;
  }
  // Passing false does not look at the target at all; it puts the fighter upright.
  fighter.GetAngleWithEnemy(false);
  EXPECT_EQ(body.rotation, 0);
}

TEST_F(PrototypeFighter, ThrowsItsSkillFlashFromTheChosenHandAndLeavesNothingBehind) {
  const int before = Scene::ObjectCount();
  for (const float hand : {1.0f, 0.0f}) {
    // A number, not a flag: 1 throws from the left hand and 0 from the right.
    fighter.isLeft = hand;
    state.IsSkill1(true);
    run.Tick();
    // Taken as a copy before the throw, to compare with the place where the flash appears.
    const Vec2 glow = (hand == 1 ? fighter.effHandL : fighter.effHandR)->WorldPosition();
    fighter.OnSkill1();
    // A new object is appended to the root's children, so right after the throw the flash is the
    // last one. The pointer must not be used after the run below, by which time the flash has been
    // removed.
    const GameObject* flash = Scene::Root().Children().back();
    EXPECT_EQ(flash->name, "PrototypeSkill1Flash");
    EXPECT_EQ(flash->WorldPosition(), glow);
    EXPECT_EQ(flash->rotation, 0);
    run.RunFor(0.6f);
  }
  EXPECT_EQ(Scene::ObjectCount(), before);
}

TEST_F(PrototypeFighter, OpensOneHitBoxOfASlotAtATime) {
  HandleDameColliders& boxes = *state.handleColliders;
  // Lists punch and kick of slot 0, then punch and kick of slot 1.
  const auto shown = [&] {
    std::vector<bool> all;
    for (std::size_t slot = 0; slot < 2; ++slot) {
      all.push_back(boxes.collPunchs[slot]->IsActiveSelf());
      all.push_back(boxes.collKicks[slot]->IsActiveSelf());
    }
    return all;
  };
  // True opens the punch box of the slot and false its kick box, closing the other one of the same
  // slot.
  boxes.ActiveCollider(0, true);
  EXPECT_EQ(shown(), (std::vector{true, false, false, false}));
  boxes.ActiveCollider(0, false);
  EXPECT_EQ(shown(), (std::vector{false, true, false, false}));
  // A slot beyond the last is taken as the last, so 7 opens the punch of slot 1. Slot 0 keeps its
  // open kick, since a call touches no slot but its own.
  boxes.ActiveCollider(7, true);
  EXPECT_EQ(shown(), (std::vector{false, true, true, false}));
  boxes.CloseAllCollider();
  EXPECT_EQ(shown(), (std::vector{false, false, false, false}));
}

TEST(PrototypeFighterTarget, IsTheMatchEnemyWhenNoneWasGiven) {
  Engine run;
  GameObject& enemy = GameObject::Create("Enemy");
  GameManager& game = GameObject::Create("GameManager").Add<GameManager>();
  // The manager is switched off before the first tick; it is here just to carry the enemy that the
  // fighter looks up.
  game.SetEnabled(false);
  game.objTarget2 = enemy;
  PlayerController& fighter = CreatePrototypeFighter({-4, kFloor});
  run.Tick();
  EXPECT_EQ(fighter.target.Get(), &enemy);
}

}  // namespace
}  // namespace brawlora::prototype
