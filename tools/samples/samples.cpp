#include "tools/samples/samples.h"

namespace brawlora::samples {

void BuildDrawing();

std::span<const Sample> All() {
  static constexpr Sample kSamples[] = {
      {"drawing", BuildDrawing},
  };
  return kSamples;
}

}  // namespace brawlora::samples
