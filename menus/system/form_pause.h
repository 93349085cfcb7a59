// The battle's pause screen: the music and sound switches, the controls help, and the way home. The match driver
// opens it, having stopped time and both fighters; closing it lets them go on.
#pragma once

#include "foundation/ui/form_base.h"
#include "menus/system/on_off_marks.h"

namespace brawlora {

class FormPause : public FormBase {
 public:
  OnOffMarks imgOnOffMusic, imgOnOffSound;

  void Open() override;
  /// Gives the fight its time back.
  void Close() override;
  /// Shows the settings as they are.
  void Init();

  void _OnClickMusic();
  void _OnClickSound();
  void _OnClickControl();
  /// In the power challenge the fight is lost; otherwise the player goes back to the menu.
  void _GoHome();

 private:
  void Build() override;
};

}  // namespace brawlora
