/*
 * Runs the fight buttons once they are built. `Init` copies cooldown lengths and Ki costs from the
 * hero in play, so it has to run again when another hero takes over. After that a cooldown is a
 * flag, a timer and a length: whoever starts one sets the first two, and `Update` counts it down,
 * drives its sweep and text, and clears the flag at zero. The skin methods change only pictures
 * and tints, and do not touch the cooldowns.
 */
#include "battle/controls/button_skill_canvas.h"

#include "battle/controls/input_button.h"
#include "battle/fighters/hero/char_controller.h"
#include "battle/match/game_manager.h"
#include "battle/skills/base_active_skill.h"
#include "engine/services/device.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/platform/presentation.h"
#include "menus/system/form_control.h"

namespace brawlora {
namespace {

constexpr float kTeleportCooldown = 2;

/// By icon set: the tint of the signs that all heroes share.
constexpr std::array kSkinTints{Color::Hex(0xFFFFFF), Color::Hex(0xFFF0D8), Color::Hex(0xE0F8FF),
                                Color::Hex(0xE6FFE0), Color::Hex(0xF6E4FF), Color::Hex(0xFFFAD0)};

// Family "skill1" with number 3 gives the picture "icons/skill1_3".
Picture Icon(std::string_view family, int number) { return Picture(fmt::format("icons/{}_{}", family, number)); }

// The sign must already sit within a button, as the result is dereferenced unchecked.
Button& ButtonOf(const Image& sign) { return *sign.Owner().GetInParents<Button>(); }

/// The languages whose readers write a decimal comma.
constexpr std::array<std::string_view, 20> kDecimalCommaLanguages{"cs", "da", "de", "el", "es", "fi", "fr",
                                                                  "hu", "id", "it", "nb", "nl", "pl", "pt",
                                                                  "ro", "ru", "sv", "tr", "uk", "vi"};

/// Seconds with two decimals, as the device writes numbers.
std::string SecondsText(float seconds) {
  std::string text = fmt::format("{:.2f}", seconds);
  if (std::ranges::count(kDecimalCommaLanguages, Device().language) > 0) std::ranges::replace(text, '.', ',');
  return text;
}

/// Counts one cooldown down and shows it. True in the tick in which it ends.
bool CountDown(bool& running, float& left, float length, Image& sweep, Label* seconds) {
  // An idle cooldown leaves its sweep and text untouched. A running one with 0.5 of 2 seconds left
  // fills a quarter of the sweep; a tick longer than the time left clamps it to 0 and hides both.
  if (!running) return false;
  left = std::max(0.0f, left - Time::Delta());
  running = left > 0;
  sweep.SetActive(running);
  if (running) sweep.fill = left / length;
  if (seconds) {
    seconds->SetActive(running);
    seconds->SetText(SecondsText(left));
  }
  return !running;
}

}  // namespace

void ButtonSkillCanvas::Init() {
  const GameManager& game = *GameManager::Instance();
  const CharController& hero = *game.charController;
  rateCdPower = hero.activeSkillPower1->TimeCooldown;
  rateCdPower2 = hero.activeSkillPower2->TimeCooldown;
  // The blast's timer is wound here, since `SetTimer` has no flag for it.
  timerCdSkill1 = rateCdSkill1 = hero.activeSkillSpam->TimeCooldown;
  rateCdTele = kTeleportCooldown;
  // The special's button is built inactive and appears only for a hero with at least one use. The
  // limit also selects the entry that gives the cooldown.
  if (hero.limitUseBreak >= 1) {
    rateCdSpecial = static_cast<float>(game.dataIngame.BreakThroughAt(hero.limitUseBreak).timeCooldown);
    ButtonOf(*imgSkillSpecial).SetActive(true);
  }
  for (InputButton* input : arrInput) input->Init();
  // The order must match the indices that `Build` gives the marks in `lstObjNotify`: blast, first
  // power, second power, teleport.
  kiCosts_ = {hero.kiUsingSkill1, hero.kiUsingPower1, hero.kiUsingPower2, hero.KiUsingTele};
}

void ButtonSkillCanvas::SetSkinBtn(int id, bool isHaveSpecial, int idSpecial) {
  imgSkill1->SetPicture(Icon("skill1", id));
  imgPower1->SetPicture(Icon("power1", id));
  imgPower2->SetPicture(Icon("power2", id));
  const int presentation = IsForReview() ? 0 : 1;
  imgTeleport->SetPicture(Icon("teleport", presentation));
  imgBlock->SetPicture(Icon("block", presentation));
  // `at` throws for an `id` outside 0 to 5, so a new icon set needs its own tint as well.
  for (Image* sign : {imgMeleeAtk, imgTeleport, imgBlock, imgRegen}) sign->color = kSkinTints.at(id);
  SetSkinSpecial(isHaveSpecial, idSpecial);
  // The controls help shows the buttons as this hero wears them.
  if (GameManager* game = GameManager::Instance(); game && game->formcontrol) {
    game->formcontrol->SetImgSkill(*imgMeleeAtk, *imgSkill1, *imgPower1, *imgPower2, *imgTeleport, *imgBlock,
                                   *imgRegen);
  }
}

void ButtonSkillCanvas::SetSkinSpecial(bool isHaveSpecial, int idSpecial) {
  if (isHaveSpecial) imgSkillSpecial->SetPicture(Icon("special", idSpecial));
}

void ButtonSkillCanvas::SetSkinbtnMelee(int id) {
  imgMeleeAtk->SetPicture(Picture("icons/melee"));
  imgMeleeAtk->color = kSkinTints.at(id);
}

void ButtonSkillCanvas::SetRaycastBtn(bool /*isJoystick*/, bool isMelee, bool isSkill1, bool isPower1, bool isPower2,
                                      bool isTele, bool isBlock, bool isChargeKI, bool isSpecial) {
  ButtonOf(*imgMeleeAtk).SetRaycastTarget(isMelee);
  ButtonOf(*imgSkill1).SetRaycastTarget(isSkill1);
  ButtonOf(*imgPower1).SetRaycastTarget(isPower1);
  ButtonOf(*imgPower2).SetRaycastTarget(isPower2);
  ButtonOf(*imgTeleport).SetRaycastTarget(isTele);
  ButtonOf(*imgBlock).SetRaycastTarget(isBlock);
  ButtonOf(*imgRegen).SetRaycastTarget(isChargeKI);
  ButtonOf(*imgSkillSpecial).SetRaycastTarget(isSpecial);
}

// This does not start a cooldown: `CountDown` ignores the timer until the matching `isCd` flag is
// set. A power skill's flag without a rewound timer would end within one tick, as its timer rests
// at 0.
void ButtonSkillCanvas::SetTimer(bool isPower1, bool isPower2, bool isTele) {
  if (isPower1) timerCdPower1 = rateCdPower;
  if (isPower2) timerCdPower2 = rateCdPower2;
  if (isTele) timerCdTele = rateCdTele;
}

void ButtonSkillCanvas::Update() {
  const GameManager& game = *GameManager::Instance();
  const CharController* hero = game.charController;
  if (!hero) return;
  // The teleport's timer is wound up again as soon as it ends, so its next cooldown needs only the
  // flag.
  if (CountDown(isCdTele, timerCdTele, rateCdTele, *imgCdTele, game.txtCdTeleport)) timerCdTele = rateCdTele;
  CountDown(isCdSkill1, timerCdSkill1, rateCdSkill1, *imgCdSkill1, nullptr);
  CountDown(isCdPower1, timerCdPower1, rateCdPower, *imgCdPower1, game.txtCdPower1);
  CountDown(isCdPower2, timerCdPower2, rateCdPower2, *imgCdPower2, game.txtCdPower2);
  // `CountDown` stands first so that it runs in each tick, whatever the uses. The lock therefore
  // appears when the last cooldown ends, not when the last use is spent.
  if (CountDown(isCdSpecial, timerCdSpecial, rateCdSpecial, *imgCdSpecialSkill, game.txtCdSpecial) &&
      hero->indexUseBreak >= hero->limitUseBreak) {
    objLimistUseBreak->SetActive(true);
  }
  // Cooldowns are counted before this check, so the end of the match freezes only the Ki marks.
  if (!game.IsMatchRunning()) return;
  // Ki equal to the cost is enough: with a cost of 30, the mark shows at 29.9 and goes at 30.
  for (std::size_t skill = 0; skill < kiCosts_.size(); ++skill)
    lstObjNotify[skill]->SetActive(hero->Ki < kiCosts_[skill]);
}

}  // namespace brawlora
