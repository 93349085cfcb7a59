// Returns a pooled effect to the pool some time after it appears, in each of its lives.
#pragma once

#include "engine/scene/pool.h"
#include "foundation/prelude.h"

namespace brawlora {

class DestroyEff : public Component {
 public:
  explicit DestroyEff(float seconds) : time(seconds) {}
  /// Game seconds.
  float time;

 private:
  void OnEnable() override {
    After(time, [this] { Pool::Recycle(Owner()); });
  }
};

}  // namespace brawlora
