// Runs an engine's ticks until every request it has made has been answered, for tests against a server on loopback.
#pragma once

#include <chrono>
#include <thread>

#include "engine/engine.h"
#include "engine/services/http.h"

namespace brawlora {

inline void DrainRequests(Engine& run) {
  run.Tick();
  while (Http::RequestsInFlight() > 0) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    run.Tick();
  }
}

}  // namespace brawlora
