/*
 * Sets the canvas match factor to suit the screen's shape when the component awakes. The ratio in
 * hundredths selects a table row, which supplies both the index and the factor; an unlisted ratio
 * up to 200 leaves both as they were.
 */
#include "foundation/ui/fix_resolution_canvas.h"

#include <fmt/core.h>

#include "engine/engine.h"
#include "engine/ui/canvas.h"

namespace brawlora {
namespace {

struct ScreenClass {
  /// Width over height, in hundredths.
  int ratio;
  int index;
  // A pointer to member, so the constant table names the field and each instance supplies its own
  // value.
  float FixResolutionCanvas::* factor;
};

constexpr ScreenClass kClasses[] = {
    {133, 1, &FixResolutionCanvas::WitdhOrHeightFactor43},   {150, 2, &FixResolutionCanvas::WitdhOrHeightFactor32},
    {160, 3, &FixResolutionCanvas::WitdhOrHeightFactor1610}, {178, 4, &FixResolutionCanvas::WitdhOrHeightFactor169},
    {200, 5, &FixResolutionCanvas::WitdhOrHeightFactor189},
};
/// For every ratio above its own.
constexpr ScreenClass kWider{200, 9, &FixResolutionCanvas::WitdhOrHeightFactor199};

}  // namespace

void FixResolutionCanvas::Awake() {
  current = this;
  setWindowAspectRatio();
}

void FixResolutionCanvas::setWindowAspectRatio() {
  const Vec2 screen = Engine::Current().ScreenSize();
  // 1920 by 1080 gives 177.8, rounded to 178, which matches the fourth row and reads "1.78".
  const int ratio = RoundToInt(100.0 * screen.x / screen.y);
  screenRatio = fmt::format("{}.{:02}", ratio / 100, ratio % 100).substr(0, 4);
  const ScreenClass* match = ratio > kWider.ratio ? &kWider : std::ranges::find(kClasses, ratio, &ScreenClass::ratio);
  // The ratio is tested too, because the address of `kWider` may equal the end of `kClasses`.
  if (match == std::end(kClasses) && ratio <= kWider.ratio) return;
  indexScreen = match->index;
  Owner().Get<Canvas>()->SetMatch(this->*match->factor);
}

}  // namespace brawlora
