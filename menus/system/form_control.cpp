/*
 * Fills the controls help with what depends on the presentation and the hero. `CheckChangeText`
 * words four of the lines on each opening, while `SetImgSkill` copies colours or pictures from the
 * fight buttons passed to it.
 */
#include "menus/system/form_control.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/platform/presentation.h"
#include "foundation/ui/kit/words.h"

namespace brawlora {
namespace {

/// By `lstTxtSkill`.
constexpr std::array kTexts{Key::ControllSkill1, Key::ControlPower1, Key::ControlPower2, Key::ControlChargeKi};
// Same order and length as `kTexts`, since one index picks from either and also names the label in
// `lstTxtSkill`.
constexpr std::array kReviewTexts{
    "To blast Energy ( 15 Mana at skill level 1)",
    "To release the energy wave (100 Mana at skill level 1)",
    "To use Ultimate Skill ( 150 Mana at skill level 1)",
    "To Charge Mana ",
};

// Positions in `arrImgSkill`; the order must stay that of `kLines` in the layout, which binds the
// images by the same index.
enum Slot { kMelee, kSkill1, kPower1, kPower2, kTele, kBlock, kRegenKi };

}  // namespace

void FormControl::Open() {
  // Closing at once, rather than after a fade in game time, lets it close while the game is paused.
  isDelayClose = false;
  FormBase::Open();
  CheckChangeText();
}

void FormControl::Close() {
  PlaySoundClick();
  FormBase::Close();
}

void FormControl::CheckChangeText() {
  EnsureBuilt();
  for (std::size_t i = 0; i < lstTxtSkill.size(); ++i) {
    // A key's text follows a change of language by itself.
    IsForReview() ? lstTxtSkill[i]->SetText(kReviewTexts[i]) : kit::Words(kTexts[i]).ShowOn(*lstTxtSkill[i]);
  }
}

void FormControl::SetImgSkill(const Image& imgMelee, const Image& imgSkill1, const Image& imgPower1,
                              const Image& imgPower2, const Image& imgTele, const Image& imgBlock,
                              const Image& imgRegenKi) {
  // The images exist only after the build, and this may be called before the screen has first been
  // opened.
  EnsureBuilt();
  const auto colour = [this](Slot slot, const Image& from) { arrImgSkill[slot]->color = from.color; };
  const auto picture = [this](Slot slot, const Image& from) { arrImgSkill[slot]->SetPicture(from.GetPicture()); };
  // The skill and the two powers take only the picture; melee, teleport, block and charge take
  // only the colour.
  colour(kMelee, imgMelee);
  picture(kSkill1, imgSkill1);
  picture(kPower1, imgPower1);
  picture(kPower2, imgPower2);
  colour(kTele, imgTele);
  colour(kBlock, imgBlock);
  // In the review presentation teleport and block take the picture as well as the colour.
  if (IsForReview()) {
    picture(kTele, imgTele);
    picture(kBlock, imgBlock);
  }
  colour(kRegenKi, imgRegenKi);
}

}  // namespace brawlora
