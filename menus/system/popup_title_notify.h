// A notice of one sentence that says why something was refused. The menu's outline is off while it shows and
// back once it closes.
#pragma once

#include "foundation/localization/key.h"
#include "foundation/ui/form_base.h"

namespace brawlora {

class PopupTitleNotify : public FormBase {
 public:
  /// With the text that it had last.
  void _Init();
  void _Init(Key keyLocalize);
  /// With a text that is in the player's language already.
  void Tell(const std::string& text);
  void Close() override;

 private:
  void Build() override;

  Ref<Label> txtTitle;
};

}  // namespace brawlora
