/*
 * Pins down which instance wins when several singletons of one type exist: the first for Placed
 * and FirstStays, the latest for LastWins and NewestStays. It also covers which of them outlive a
 * scene change and which create themselves on first use. A Ref turns false once its component is
 * destroyed, and that is how the tests see the losers go.
 */
#include "foundation/core/singleton.h"

#include <gtest/gtest.h>

#include "engine/engine.h"

namespace brawlora {

struct Placed : Core::Singleton<Placed> {
  explicit Placed(bool lasting = false) { IsDontDestroyOnLoad = lasting; }
};
struct OnDemand : Core::Model::Singleton<OnDemand> {};
struct FirstStays : QLSDK::Singleton::MSDK_PersistentSingleton<FirstStays> {};
struct LastWins : QLSDK::Singleton::MSDK_Singleton<LastWins> {};
struct NewestStays : QLSDK::Singleton::MSDK_PersistentHumbleSingleton<NewestStays> {};

namespace {

template <class T>
Ref<T> Place(auto... arguments) {
  return GameObject::Create().Add<T>(arguments...);
}

void ChangeScene() {
  // The new scene builds nothing, so an instance found after the change must have outlived the old
  // one.
  Scene::Register("empty", [] {});
  Scene::Load("empty");
}

TEST(Singleton, TheFirstPlacedOneRegistersAndOutlivesItsSceneOnlyWhenTold) {
  for (const bool lasting : {false, true}) {
    Engine engine;
    EXPECT_EQ(Placed::Instance(), nullptr);
    const Ref first = Place<Placed>(lasting);
    // The second gets the opposite flag, so obeying the wrong one would show after the scene
    // change.
    const Ref second = Place<Placed>(!lasting);
    engine.Tick();
    EXPECT_EQ(Placed::Instance(), first.Get());
    EXPECT_FALSE(second);
    ChangeScene();
    EXPECT_EQ(Placed::Instance() != nullptr, lasting);
  }
}

TEST(Singleton, TheSelfCreatingOnesAreMadeOnceAndLast) {
  Engine engine;
  const Ref onDemand = OnDemand::Instance();
  const Ref first = FirstStays::Instance();
  const Ref rival = Place<FirstStays>();
  ChangeScene();
  EXPECT_EQ(onDemand->Owner().name, "(singleton) brawlora::OnDemand");
  EXPECT_EQ(OnDemand::Instance(), onDemand.Get());
  EXPECT_EQ(FirstStays::Instance(), first.Get());
  EXPECT_FALSE(rival);
}

TEST(Singleton, TheYieldingOnesGiveWayToANewcomer) {
  Engine engine;
  const Ref earlier = Place<LastWins>();
  const Ref later = Place<LastWins>();
  const Ref old = Place<NewestStays>();
  const Ref twin = Place<NewestStays>();
  engine.Tick();
  // LastWins hands over the instance without destroying the earlier holder. The two NewestStays
  // were placed in the same frame, and neither removes the other.
  EXPECT_TRUE(earlier && old && twin);
  EXPECT_EQ(LastWins::Instance(), later.Get());

  const Ref newest = Place<NewestStays>();
  engine.Tick();
  // A NewestStays placed a tick later does end both older ones.
  EXPECT_FALSE(old || twin);
  EXPECT_EQ(NewestStays::Instance(), newest.Get());
}

}  // namespace
}  // namespace brawlora
