/*
 * Reports the process's peak resident memory, turned from Linux's KiB into MiB.
 */
#include <sys/resource.h>

#include "tools/bench/figures.h"

namespace brawlora {

Figures MeasureMemory() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return {{"peak_memory", static_cast<double>(usage.ru_maxrss) / 1024, "MiB"}};
}

}  // namespace brawlora
