// The shapes of motion: named eases, and free curves through keys.
#pragma once

#include <initializer_list>
#include <vector>

namespace engine {

// clang-format off
enum class Ease {
  Linear,
  InSine,    OutSine,    InOutSine,
  InQuad,    OutQuad,    InOutQuad,
  InCubic,   OutCubic,   InOutCubic,
  InQuart,   OutQuart,   InOutQuart,
  InExpo,    OutExpo,    InOutExpo,
  InCirc,    OutCirc,    InOutCirc,
  InBack,    OutBack,    InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce,  OutBounce,  InOutBounce,
};
// clang-format on

/// Exactly 0 up to `t` = 0 and exactly 1 from `t` = 1 on.
float Eased(Ease ease, float t);

/// A cubic Hermite curve that holds its end values outside its keys.
class Curve {
 public:
  struct Key {
    float time = 0;
    float value = 0;
    float slope = 0;
  };

  Curve() = default;
  /// The keys in order of time.
  Curve(std::initializer_list<Key> keys) : keys_(keys) {}

  /// Adds a key whose slope follows its neighbours. A time that already has a key is ignored.
  void AddKey(float time, float value);
  float Evaluate(float time) const;

 private:
  std::vector<Key> keys_;
};

}  // namespace engine
