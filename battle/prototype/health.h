// The hit points of the keyboard fighter. Its hits and falls do not change them; a test bench that deals damage does.
#pragma once

#include "engine/scene/component.h"
#include "foundation/prelude.h"

namespace brawlora::prototype {

class Health : public Component {
 public:
  float hpCurrent = 0;

  void Init(float maxHp) { hpCurrent = maxHp; }
};

}  // namespace brawlora::prototype
