// The 3-2-1 that restarts a match after the in-battle shop. It runs whenever its object is activated.
#pragma once

#include "engine/ui/view.h"
#include "foundation/prelude.h"

namespace engine {
class Label;
}

namespace brawlora {

class Countdown : public Component {
 public:
  static View Build();
  void OnCountDown();

 private:
  void OnEnable() override { OnCountDown(); }
  Routine Count();

  Ref<Label> txtCountDown;
};

}  // namespace brawlora
