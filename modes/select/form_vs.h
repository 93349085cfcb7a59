// The face-off between the set-up of a match and the fight: the player's hero on one side, the opponent on the other,
// the intro sound, and after a moment the battle scene. Both fighters look as the fight will show them.
#pragma once

#include "foundation/ui/form_base.h"

namespace engine {
class AudioSource;
}

namespace brawlora {

class FighterFigure;
struct RosterEntry;

class FormVS : public FormBase {
 public:
  /// From the opening until the loading screen takes over.
  static constexpr float kSoundAfter = 0.1f, kLoadAfter = 1.5f;

  /// The two sides' previews.
  Ref<FighterFigure> lstHero, lstBot;
  Ref<AudioSource> audioSource;
  /// The fighters' names under them.
  Ref<Label> txtHero, txtBot;
  /// The opponent's half, hidden where the mode has none.
  Ref<GameObject> sideBot;
  /// The cursor of the preview test.
  int i = 0;

  void Open() override;
  /// Shows the story enemies one after another on the opponent's side, for checking their looks.
  void _OnClickTest();

 private:
  void Build() override;
  void _Init();
  /// The opponent of the mode chosen, or none where the mode has no intro.
  void ShowOpponent();
  void SetSide(FighterFigure& figure, Label& name, const RosterEntry& entry, Color tint = kWhite);
  Routine IEWait();

  Ref<GameObject> sideHero, objVersus;
};

}  // namespace brawlora
