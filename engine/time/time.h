// The game's clock. Time advances in fixed ticks; "game" time is stretched by the scale, "real" time is not.
#pragma once

#include <cstdint>

namespace engine::Time {

constexpr int kTicksPerSecond = 60;
constexpr float kTick = 1.0f / kTicksPerSecond;

/// Game seconds that the current tick lasts. A change of scale shows from the next tick on.
float Delta();
/// Game seconds and real seconds since the run began.
double Elapsed();
double RealElapsed();
std::int64_t TickCount();

/// 1 is normal speed; 0 stands still.
float Scale();
void SetScale(float scale);

/// For `Engine`.
void BeginTick();

}  // namespace engine::Time
