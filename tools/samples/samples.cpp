#include "tools/samples/samples.h"

namespace brawlora::samples {

void BuildDrawing();
void BuildKit();
void BuildPage();
void BuildPopup();
void BuildShowcase();

std::span<const Sample> All() {
  static constexpr Sample kSamples[] = {
      {"drawing", BuildDrawing}, {"kit", BuildKit},           {"page", BuildPage},
      {"popup", BuildPopup},     {"showcase", BuildShowcase},
  };
  return kSamples;
}

}  // namespace brawlora::samples
