// A small choice of difficulty in front of the versus set-up, reached only through its own controls.
#pragma once

#include "foundation/ui/form_base.h"

namespace brawlora {

class FormSelectDifficult : public FormBase {
 public:
  /// 0 to 4, from easy to divine; any other id keeps the difficulty as it was.
  void _OnClickSelectDifficult(int id);

 private:
  void Build() override;
};

}  // namespace brawlora
