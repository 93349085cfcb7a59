/*
 * Checks everything that runs over game time: routines, tweens, easing curves and seeded random
 * numbers. The fixture holds one object with a Probe, and its Stamp routine waits and then records
 * the tick, so expected times are plain tick numbers at 60 per second. The tests start routines or
 * tweens, run the engine for some seconds and then compare the stamps, positions or text left
 * behind.
 */
#include "engine/time/time.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/random.h"
#include "engine/engine.h"
#include "engine/time/tween.h"
#include "tests/support/probe.h"

namespace engine {
namespace {

using Ticks = std::vector<std::int64_t>;

class TimeTest : public testing::Test {
 protected:
  Routine Stamp(Wait wait) {
    co_await wait;
    stamps.push_back(Time::TickCount());
  }

  Engine engine;
  Ref<GameObject> object = GameObject::Create();
  Probe& probe = object->Add<Probe>();
  Ticks stamps;
};

TEST_F(TimeTest, RoutinesWaitOnTheirOwnClockAndForEachOther) {
  struct Script {
    // The routines are taken by value so that the coroutine keeps them while it is suspended.
    static Routine Play(Routine first, Routine second, Routine third) {
      co_await std::move(first);
      co_await std::move(second);
      Time::SetScale(0.5f);
      co_await std::move(third);
      Time::SetScale(0);
    }
  };
  probe.Run(Script::Play(Stamp(Seconds(0.1f)), Stamp(NextTick()), Stamp(Seconds(0.1f))));
  probe.Run(Stamp(RealSeconds(1)));
  probe.Run(Stamp(Seconds(1)));
  engine.RunFor(5);
  // 0.1 seconds is 6 ticks, and the next tick is 7. At half speed the same wait takes 12, giving
  // 19, since the third routine starts when it is awaited. Real time reaches 60 regardless, while
  // the last routine's game clock stands still after tick 19.
  EXPECT_EQ(stamps, (Ticks{6, 7, 19, 60}));
}

TEST_F(TimeTest, ARoutineEndsWithItsObjectsActivityButNotItsComponents) {
  const RoutineHandle cut = probe.Run(Stamp(Seconds(0.1f)));
  object->SetActive(false);
  // Started while the object is inactive, it never stamps, not even after the object wakes again.
  probe.Run(Stamp(Seconds(0.2f)));
  object->SetActive(true);
  probe.Run(Stamp(Seconds(0.3f))).Stop();
  probe.Run(Stamp(Seconds(0.5f)));
  probe.SetEnabled(false);
  EXPECT_FALSE(cut.IsRunning());
  engine.RunFor(1);
  // Of the four only the half-second routine is left: 0.5 * 60 = 30. Disabling the probe does not
  // stop it.
  EXPECT_EQ(stamps, Ticks{30});
}

// The note is taken by value because the coroutine outlives the call that passed it.
Routine DestroyOwner(Component* self, std::string note, std::string* trail) {
  co_await NextTick();
  self->Owner().Destroy();
  *trail += note;
  co_await NextTick();
  *trail += " and ran on";
}

TEST_F(TimeTest, AnObjectMayDestroyItselfFromItsOwnRoutineOrTween) {
  std::string trail;
  probe.Run(DestroyOwner(&probe, "destroyed its own object", &trail));
  const Ref<GameObject> other = GameObject::Create();
  Tween::Move(*other, {1, 1}, 0.1f).OnComplete([&] {
    other->Destroy();
    // A tween started on an object that is already marked for destruction must not complete.
    Tween::Fade(*other, 0, 0.1f).OnComplete([&] { trail += " and faded"; });
  });
  engine.RunFor(1);
  EXPECT_EQ(trail, "destroyed its own object");
  EXPECT_FALSE(object || other);
}

TEST_F(TimeTest, ATweenStartsFromWhereItsDelayFindsTheValue) {
  int completions = 0;
  const Tween tween =
      Tween::MoveX(*object, 10, 1).Delay(1).Ease(Ease::Linear).Keep().OnComplete([&] { ++completions; });
  object->position.x = 4;
  engine.RunFor(1.5f);
  // Half a second past the delay: 4 + (10 - 4) * 0.5 = 7. A start value taken at creation would
  // give 5.
  EXPECT_NEAR(object->position.x, 7, 1e-3);
  engine.RunFor(2);
  EXPECT_EQ(object->position.x, 10);
  tween.Rewind();
  // Rewound, it waits at its start value of 4 until Restart, which runs the delay again: 1 + 1
  // seconds for the second completion.
  engine.RunFor(3);
  EXPECT_EQ(object->position.x, 4);
  tween.Restart();
  engine.RunFor(2);
  EXPECT_EQ(completions, 2);
}

TEST_F(TimeTest, LoopsGoBackOrOnward) {
  object->rotation = 350;
  Tween::Rotate(*object, 10, 1).Loops(3, Loop::Incremental);
  Tween::MoveY(*object, 8, 1).Ease(Ease::Linear).Loops(Tween::kForever, Loop::Yoyo);
  engine.RunFor(5.25f);
  // 5.25 lies a quarter into the sixth leg, which runs back from 8: 8 - 8 * 0.25 = 6.
  EXPECT_NEAR(object->position.y, 6, 1e-3);
  // From 350 to 10 the short way is +20; three loops add 60, and the angle is not wrapped at 360.
  EXPECT_FLOAT_EQ(object->rotation, 410);
}

TEST(EaseTest, KnownValues) {
  EXPECT_FLOAT_EQ(Eased(Ease::InCubic, 0.5f), 0.125f);
  EXPECT_FLOAT_EQ(Eased(Ease::OutQuad, 0.5f), 0.75f);
  EXPECT_FLOAT_EQ(Eased(Ease::InOutQuad, 0.75f), 0.875f);
  EXPECT_GT(Eased(Ease::OutBack, 0.7f), 1);
  // Relies on InOutBounce being the last enumerator and on values without gaps.
  for (int ease = 0; ease <= static_cast<int>(Ease::InOutBounce); ++ease) {
    EXPECT_NEAR(Eased(static_cast<Ease>(ease), 0.9999f), 1, 0.02) << ease;
  }

  Curve curve{{0, 0}, {2, 4}};
  // The end keys have flat slopes: a quarter of the way gives 3/16 - 2/64 = 0.15625, times 4.
  EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 0.625f);
  curve.AddKey(1, 10);
  EXPECT_FLOAT_EQ(curve.Evaluate(1), 10);
  // The middle key's slope is that between its neighbours, (4 - 0) / 2 = 2, which pulls the
  // midpoint of 5 down by 2/8.
  EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 4.75f);
  EXPECT_FLOAT_EQ(curve.Evaluate(9), 4);
}

TEST(RandomTest, AWholeNumberNeverReachesItsSecondBound) {
  RandomGenerator random(7);
  std::set<int> rising;
  std::set<int> falling;
  for (int i = 0; i < 200; ++i) {
    rising.insert(random.Range(-1, 2));
    falling.insert(random.Range(2, -1));
  }
  EXPECT_EQ(rising, (std::set{-1, 0, 1}));
  // The first bound is included and the second left out, even when the range runs downward.
  EXPECT_EQ(falling, (std::set{0, 1, 2}));
  EXPECT_EQ(random.Range(5, 5), 5);
}

TEST(RandomTest, OneSeedGivesOneGameAndDecorationDrawsApart) {
  const auto draws = [](std::uint64_t seed, bool decorate) {
    // A new engine for every run starts the sequence again from the seed.
    const Engine run({.seed = seed});
    std::vector<int> numbers;
    for (int i = 0; i < 8; ++i) {
      if (decorate) VisualRandom().Next();
      numbers.push_back(Random().Range(0, 1000));
    }
    return numbers;
  };
  EXPECT_EQ(draws(3, false), draws(3, true));
  EXPECT_NE(draws(3, false), draws(4, false));
}

}  // namespace
}  // namespace engine
