#include "engine/engine.h"

#include <exception>

#include "engine/core/error.h"
#include "engine/core/random.h"
#include "engine/core/service.h"
#include "engine/input/input.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/services/audio.h"
#include "engine/services/http.h"
#include "engine/services/save_file.h"
#include "engine/services/settings.h"
#include "engine/time/time.h"
#include "engine/time/tween.h"
#include "engine/ui/touch_router.h"

namespace engine {
namespace {

constexpr double kTickSeconds = 1.0 / Time::kTicksPerSecond;
constexpr double kLongestCatchUp = 0.1;

Engine* current = nullptr;

}  // namespace

Engine::Engine(EngineOptions options) : options_(std::move(options)) {
  if (current) Panic("two engines at once");
  detail::EndServices();  // Whatever was used outside a run must not leak into this one.
  current = this;
  try {
    SeedRandom(options_.seed);
    if (!options_.settingsFile.empty()) Settings::Load(options_.settingsFile);
    if (!options_.dataFolder.empty()) SaveFile::Get().Open(options_.dataFolder);
    Clock::SteadyNow();  // Anchors it, before the device's clock can be moved.
  } catch (...) {
    End();
    throw;
  }
}

Engine::~Engine() { End(); }

void Engine::End() {
  World::Get().DestroyEverything();
  // An exception has cut a tick short, and half a tick is not saved.
  if (std::uncaught_exceptions() == 0) SaveFile::Get().Close();
  detail::EndServices();
  current = nullptr;
}

Engine& Engine::Current() {
  if (!current) Panic("no engine is running");
  return *current;
}

void Engine::Tick() {
  World& world = World::Get();
  Time::BeginTick();
  Input::BeginTick();
  TouchRouter::Dispatch();
  Http::Poll();
  world.RunStart();
  PhysicsWorld::Get().Step();
  world.RunUpdate();
  detail::ResumeRoutines();
  world.RunScheduled();
  Tween::StepAll();
  world.RunAnimate();
  world.RunLateUpdate();
  world.DestroyDoomed();
  Scene::AdvanceLoad();
  Audio::EndTick();
  SaveFile::Get().EndTick();
  // The change of scene is a wait that the player sees coming: the save is checkpointed then, and not in a frame of
  // play.
  const bool loading = Scene::IsLoading();
  if (loading && !std::exchange(checkpointedThisLoad_, true)) SaveFile::Get().Checkpoint();
  if (!loading) checkpointedThisLoad_ = false;
}

void Engine::RunFor(float seconds) {
  for (int left = RoundToInt(seconds * Time::kTicksPerSecond); left > 0; --left) Tick();
}

int Engine::Advance(double elapsedSeconds) {
  // A tick that is all but due runs now. Otherwise the jitter of a 60 Hz display would give frames of none and of two.
  constexpr double kEarly = kTickSeconds / 8;
  owedSeconds_ = std::min(owedSeconds_ + elapsedSeconds, kLongestCatchUp);
  int ticks = 0;
  for (; owedSeconds_ >= kTickSeconds - kEarly; owedSeconds_ -= kTickSeconds, ++ticks) Tick();
  return ticks;
}

void Engine::SetInBackground(bool inBackground) {
  if (std::exchange(inBackground_, inBackground) == inBackground) return;
  if (inBackground) Input::ReleaseAll();
  World::Get().TellApplicationPause(inBackground);
  Audio::FollowPause();
  SaveFile::Get().Flush();  // No tick may ever follow.
}

}  // namespace engine
