// The menu's settings: music, sound, the language, the version, and the way to the gift codes for a player who has
// come far enough.
#pragma once

#include "foundation/ui/form_base.h"
#include "menus/system/on_off_marks.h"

namespace brawlora {

class FormSetting : public FormBase {
 public:
  OnOffMarks imgOnOffMusic, imgOnOffSound;
  /// The five languages, in the order of `LanguageChoose`.
  Ref<Dropdown> dropdownSelect;
  Ref<Label> txtVersion;
  Ref<GameObject> objBtnGiftcode;

  void Open() override;
  void Close() override;
  /// Shows the settings as they are, and the gift-code button where it belongs.
  void Init();

  void OnChangeLanguage();
  void _OnClickMusic();
  void _OnClickSound();
  void _OnClickGiftCode();

 private:
  void Build() override;
};

}  // namespace brawlora
