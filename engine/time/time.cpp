/*
 * Keeps the clock in one shared `State`, which `BeginTick` moves on by a tick at the scale that
 * `SetScale` last stored.
 */
#include "engine/time/time.h"

#include <algorithm>

#include "engine/core/service.h"

namespace engine::Time {
namespace {

struct State {
  std::int64_t ticks = 0;
  double elapsed = 0;
  float scale = 1;
  float delta = kTick;
};

}  // namespace

float Delta() { return Service<State>().delta; }

double Elapsed() { return Service<State>().elapsed; }

double RealElapsed() { return static_cast<double>(TickCount()) / kTicksPerSecond; }

std::int64_t TickCount() { return Service<State>().ticks; }

float Scale() { return Service<State>().scale; }

void SetScale(float scale) { Service<State>().scale = std::max(scale, 0.0f); }

void BeginTick() {
  State& state = Service<State>();
  ++state.ticks;
  state.delta = kTick * state.scale;
  // Summed in double from the scale, not from the float `delta`, whose rounding would add up over
  // a long run.
  state.elapsed += static_cast<double>(state.scale) / kTicksPerSecond;
}

}  // namespace engine::Time
