// The controls help of the battle, opened from the pause screen: each fight button as the hero in play wears it, what
// it does, and the key that presses it on a keyboard. It opens and closes while the game is paused.
#pragma once

#include <array>

#include "foundation/ui/form_base.h"

namespace brawlora {

class FormControl : public FormBase {
 public:
  /// Melee, skill 1, power 1, power 2, teleport, block and charge Ki.
  std::array<Ref<Image>, 7> arrImgSkill;
  /// What skill 1, power 1, power 2 and charge Ki do, which the review presentation words otherwise.
  std::array<Ref<Label>, 4> lstTxtSkill;

  void Open() override;
  void Close() override;
  void CheckChangeText();
  /// Copies the looks of the fight buttons, as the button panel has just dressed them for the hero in play.
  void SetImgSkill(const Image& imgMelee, const Image& imgSkill1, const Image& imgPower1, const Image& imgPower2,
                   const Image& imgTele, const Image& imgBlock, const Image& imgRegenKi);

 private:
  void Build() override;
};

}  // namespace brawlora
