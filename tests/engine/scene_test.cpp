/*
 * Runs an engine tick by tick and compares what objects and components report with what is
 * expected over their lives: waking, updates, destruction, scene changes, reparenting, pooling and
 * going to the background. Probes that get the journal's address append their hooks to it as text,
 * and the tests read that text after a change or a tick. The last test instead feeds the engine
 * frames of different lengths and counts the ticks that come out.
 */
#include "engine/scene/scene.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/scene/notification_center.h"
#include "engine/scene/pool.h"
#include "engine/time/time.h"
#include "engine/time/tween.h"
#include "tests/support/probe.h"

namespace engine {
namespace {

class SceneTest : public testing::Test {
 protected:
  // Empties the journal as it returns it, so an expectation covers only the hooks since the
  // previous call.
  std::string Taken() { return std::exchange(journal, {}); }

  // Declared before the engine and so destroyed after it: probes that still live when the engine
  // goes hold a pointer to this string.
  std::string journal;
  Engine engine;
};

TEST_F(SceneTest, HooksComeInTheStatedOrder) {
  GameObject& a = GameObject::Draft("a");
  a.Add<Probe>(&journal);
  a.AddChild("b").Add<Probe>(&journal);
  EXPECT_EQ(Taken(), "");
  // A draft stays silent until it enters the scene; a null parent puts it at the top level, and
  // its child wakes with it.
  a.SetParent(nullptr);
  EXPECT_EQ(Taken(), "a.awake a.enable b.awake b.enable ");
  engine.Tick();
  EXPECT_EQ(Taken(), "a.start b.start a.update b.update a.late b.late ");
  // The tick spent inactive brings no update, and the return to activity brings enable but no
  // second start.
  a.SetActive(false);
  engine.Tick();
  a.SetActive(true);
  engine.Tick();
  EXPECT_EQ(Taken(), "a.disable b.disable a.enable b.enable a.update b.update a.late b.late ");

  const Ref<GameObject> child = a.Find("b");
  a.Destroy();
  // Destruction is put off: the reference holds until the tick has run, and is empty after it.
  EXPECT_TRUE(child);
  engine.Tick();
  EXPECT_EQ(Taken(), "a.disable a.destroy b.disable b.destroy ");
  EXPECT_FALSE(child);
  EXPECT_EQ(Scene::ObjectCount(), 0);
}

TEST_F(SceneTest, AnObjectThatDestroysItselfOnWakingNeverRuns) {
  GameObject& twin = GameObject::Draft("twin");
  twin.Add<Probe>(&journal).onAwake = [&] { twin.Destroy(); };
  // The second probe must stay silent. Both would write the same name, so a single awake in the
  // journal shows that it never woke.
  twin.Add<Probe>(&journal);
  twin.SetParent(nullptr);
  engine.Tick();
  EXPECT_EQ(journal, "twin.awake twin.destroy ");
}

TEST_F(SceneTest, ASceneChangeEndsAllButWhatIsKept) {
  int foundOnWaking = 0;
  Scene::Register("GamePlay", [&] {
    // The probe's object is made before the enemy, yet finds it on waking: hooks wait until the
    // whole scene has been built.
    GameObject::Create().Add<Probe>().onAwake = [&] { foundOnWaking = std::ssize(Scene::FindAllWithTag("enemy")); };
    GameObject::Create().tag = "enemy";
  });
  std::string heard;
  for (const std::string name : {"kept", "dropped"}) {
    auto& probe = GameObject::Create(name).AddChild().Add<Probe>();
    if (name == "kept") probe.Owner().KeepAcrossScenes();
    // The name is captured by copy because the loop variable is gone long before the routine, the
    // tween or the notification uses it.
    probe.After(1, [&heard, name] { heard += name + ".routine "; });
    Tween::Fade(probe.Owner(), 0, 2).OnComplete([&heard, name] { heard += name + ".tween "; });
    NotificationCenter::AddObserver(
        probe, "News", [&heard, name](const Notification& news) { heard += name + news.values.at("what"); });
  }

  // The lower-case name finds the scene registered as "GamePlay", and Scene::Name gives the
  // registered spelling.
  Scene::LoadAsync("gameplay");
  float progress = 0;
  // Progress is read before each tick, so the value left is the last one seen while loading still
  // went on.
  for (; Scene::IsLoading(); engine.Tick()) progress = Scene::LoadProgress();
  engine.RunFor(3);
  NotificationCenter::Post({"News", nullptr, {{"what", ".news"}}});

  EXPECT_FLOAT_EQ(progress, Scene::kProgressWhenReady);
  EXPECT_EQ(Scene::Name(), "GamePlay");
  EXPECT_EQ(foundOnWaking, 1);
  EXPECT_EQ(heard, "kept.routine kept.tween kept.news");
}

TEST_F(SceneTest, AnObjectKeepsItsPlaceWhenItLeavesItsParent) {
  GameObject& parent = GameObject::Create();
  parent.position = {10, 0};
  parent.rotation = 90;
  parent.scale = {2, 2};
  GameObject& child = parent.AddChild();
  child.position = {1, 0};
  child.SetParentInPlace(nullptr);
  // The local point (1, 0) is doubled to (2, 0), turned by 90 degrees to (0, 2) and moved by (10,
  // 0), which gives (10, 2).
  EXPECT_LT(Distance(child.position, {10, 2}), 1e-5);
  EXPECT_FLOAT_EQ(child.rotation, 90);
  EXPECT_FLOAT_EQ(child.scale.x, 2);
}

TEST_F(SceneTest, APooledObjectStartsEachLifeClean) {
  const ObjectTemplate shot{"shot", [](GameObject& object) { object.scale = {2, 2}; }};
  GameObject& first = Pool::Spawn(shot);
  Tween::Scale(first, 9, 1);
  Pool::Recycle(first, 0.5f);
  engine.RunFor(0.25f);
  Pool::Recycle(first);
  // Returning it twice must not put it into the pool twice, or the two spawns after the tick would
  // hand out the same object.
  Pool::Recycle(first);
  EXPECT_NE(&Pool::Spawn(shot), &first) << "not within the tick of its return";
  engine.Tick();

  EXPECT_EQ(&Pool::Spawn(shot, {3, 4}), &first);
  EXPECT_NE(&Pool::Spawn(shot), &first);
  // Long enough for both leftovers of the first life to show: the recycling due after 0.5 seconds
  // and the tween towards a scale of 9.
  engine.RunFor(1);
  EXPECT_TRUE(first.IsActiveInScene()) << "the first life's timer must not end the second";
  EXPECT_EQ(first.scale, Vec2(2));
  EXPECT_EQ(first.position, Vec2(3, 4));
}

TEST_F(SceneTest, GoingToTheBackgroundLetsGoOfEverythingAndTellsWhatIsLive) {
  struct Listener : Component {
    std::string heard;
    void OnApplicationPause(bool paused) override { heard += paused ? "away " : "back "; }
  };
  auto& live = GameObject::Create().Add<Listener>();
  auto& asleep = GameObject::Create().Add<Listener>();
  asleep.SetActive(false);
  Input::ReportKey(KeyCode::H, true);
  Input::ReportTouch({.finger = 3});
  engine.Tick();
  EXPECT_TRUE(Input::WasPressed(KeyCode::H) && Input::IsHeld(KeyCode::H));
  engine.SetInBackground(true);
  engine.Tick();
  // Going away releases the held key as a normal release, and the touch stays listed for this tick
  // as cancelled.
  EXPECT_TRUE(Input::WasReleased(KeyCode::H) && !Input::IsHeld(KeyCode::H));
  ASSERT_EQ(Input::Touches().size(), 1U);
  EXPECT_EQ(Input::Touches()[0].phase, Touch::Phase::Cancelled);

  // A repeated call changes nothing, so the live listener hears "away" once.
  engine.SetInBackground(true);
  engine.SetInBackground(false);
  EXPECT_EQ(live.heard, "away back ");
  EXPECT_EQ(asleep.heard, "");
}

TEST(EngineTest, EveryDisplayRateGivesTheSameTicks) {
  for (const int hertz : {30, 60, 144}) {
    Engine engine;
    for (int frame = 0; frame < 10 * hertz; ++frame) engine.Advance(1.0 / hertz);
    EXPECT_EQ(Time::TickCount(), 600) << hertz;
    // At 60 ticks a second, 100 ms makes 6 ticks; the rest of the 5 seconds is dropped.
    EXPECT_EQ(engine.Advance(5), 6) << "a stall is caught up for 100 ms only";
  }
}

}  // namespace
}  // namespace engine
