// Three ways to free coins: a video with a cooldown, joining the community once, and the lucky wheel.
#pragma once

#include "foundation/ui/form_base.h"

namespace brawlora {

class FormFreeCoin : public FormBase {
 public:
  void Open() override;
  void Close() override;
};

}  // namespace brawlora
