// Sits on a canvas's object. It classifies the screen's shape once, sets the canvas's match factor for that class, and
// publishes the class for the scene drivers.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "foundation/prelude.h"

namespace brawlora {

class FixResolutionCanvas : public Component {
 public:
  /// The last one created.
  static inline Ref<FixResolutionCanvas> current;

  /// Width over height, as four characters: "1.78".
  std::string screenRatio;
  /// 1 is 4:3, 2 is 3:2, 3 is 16:10, 4 is 16:9, 5 is 18:9 and 9 anything wider. Other shapes leave it as it is.
  int indexScreen = 4;

  /// Narrow screens match the width and wide ones the height, so that the design area always fits.
  float WitdhOrHeightFactor43 = 0;
  float WitdhOrHeightFactor32 = 0;
  float WitdhOrHeightFactor1610 = 0;
  float WitdhOrHeightFactor169 = 0;
  float WitdhOrHeightFactor189 = 1;
  float WitdhOrHeightFactor199 = 1;

  void setWindowAspectRatio();

 private:
  void Awake() override;
};

}  // namespace brawlora
