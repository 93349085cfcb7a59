/*
 * Stacks clean-ups and runs them last in, first out, before the run-state fields are reset.
 */
#include "engine/core/service.h"

#include <vector>

#include "engine/core/run_state.h"

namespace engine::detail {
namespace {

std::vector<void (*)()>& CleanUps() {
  static std::vector<void (*)()> cleanUps;
  return cleanUps;
}

}  // namespace

void AtEngineEnd(void (*cleanUp)()) { CleanUps().push_back(cleanUp); }

void EndServices() {
  while (!CleanUps().empty()) {
    const auto cleanUp = CleanUps().back();
    // Removed before the call, since a clean-up may register another.
    CleanUps().pop_back();
    cleanUp();
  }
  ResetRunState();
}

}  // namespace engine::detail
