/*
 * Turns progress or time into a value along a curve. `Eased` picks a family and a form from the
 * enumerator's position, while `Curve` searches keys that must be in order of time and blends the
 * two around the time asked for.
 */
#include "engine/time/ease.h"

#include <tweeny/easing.h>

#include <algorithm>
#include <array>

namespace engine {
namespace {

using Shape = float (*)(float);

template <class Easing>
float Run(float t) {
  return Easing::run(t, 0.0f, 1.0f);
}

using E = tweeny::easing;

/// The "in" form of each family, in the order of `Ease`. The other two forms follow by symmetry.
constexpr std::array<Shape, 9> kFamilies{
    Run<E::sinusoidalInEasing>, Run<E::quadraticInEasing>,   Run<E::cubicInEasing>,
    Run<E::quarticInEasing>,    Run<E::exponentialInEasing>, Run<E::circularInEasing>,
    Run<E::backInEasing>,       Run<E::elasticInEasing>,     Run<E::bounceInEasing>,
};

enum Form { kIn, kOut, kInOut, kFormCount };

}  // namespace

float Eased(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  if (ease == Ease::Linear) return t;
  // After `Linear` the eases come in threes: `OutCubic` is 8, so index 7 gives family 2, cubic,
  // and form 1, `kOut`.
  const auto index = static_cast<std::size_t>(ease) - 1;
  const Shape in = kFamilies.at(index / kFormCount);
  switch (index % kFormCount) {
    case kIn:
      return in(t);
    case kOut:
      return 1 - in(1 - t);
    default:
      // The second half mirrors the first: `InOutQuad` at 0.75 is 1 - 0.25 / 2 = 0.875.
      return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
  }
}

void Curve::AddKey(float time, float value) {
  const auto next = std::ranges::lower_bound(keys_, time, {}, &Key::time);
  if (next != keys_.end() && next->time == time) return;
  Key key{time, value};
  const Key& before = next == keys_.begin() ? key : *(next - 1);
  const Key& after = next == keys_.end() ? key : *next;
  // A key put between (0, 0) and (2, 4) gets slope 2 whatever its own value. At an end the key
  // stands in for the absent neighbour, and a lone key keeps slope 0. The neighbours' slopes are
  // not updated.
  if (after.time > before.time) key.slope = (after.value - before.value) / (after.time - before.time);
  keys_.insert(next, key);
}

float Curve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  const auto to = std::ranges::upper_bound(keys_, time, {}, &Key::time);
  if (to == keys_.begin()) return keys_.front().value;
  if (to == keys_.end()) return keys_.back().value;
  const Key& from = *(to - 1);
  // `from` is at or before `time` and `to` is after it, so the span is above 0 even where keys
  // share a time.
  const float span = to->time - from.time;
  const float t = (time - from.time) / span;
  const float rest = 1 - t;
  return rest * rest * ((1 + 2 * t) * from.value + t * span * from.slope) +
         t * t * ((1 + 2 * rest) * to->value - rest * span * to->slope);
}

}  // namespace engine
