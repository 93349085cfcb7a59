#include "tools/samples/samples.h"

namespace brawlora::samples {

void BuildDrawing();
void BuildKit();
void BuildPage();
void BuildPopup();

std::span<const Sample> All() {
  static constexpr Sample kSamples[] = {
      {"drawing", BuildDrawing},
      {"kit", BuildKit},
      {"page", BuildPage},
      {"popup", BuildPopup},
  };
  return kSamples;
}

}  // namespace brawlora::samples
