// The offer of a newer version, shown once a run when the served configuration names one.
#pragma once

#include "foundation/ui/form_base.h"

namespace brawlora {

class FormUpdate : public FormBase {
 public:
  Ref<Label> txtVer;

  void Open() override;
  void Close() override;
  /// Opens the game's page in the store.
  void _OnClickUpdateNow();

 private:
  void Build() override;
};

}  // namespace brawlora
