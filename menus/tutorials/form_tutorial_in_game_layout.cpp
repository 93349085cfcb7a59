/*
 * Builds the lesson's screen and puts its pointers on the fight's controls. Build makes the dim
 * panel, the mentor's view and the hint frame, which Present switches between. PlaceTargets runs
 * from Open, once gameManager is set, and fills arrObjTut, from which OnNextGuide picks the
 * pointer of a step.
 */
#include "battle/controls/button_skill_canvas.h"
#include "battle/match/game_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "foundation/ui/kit.h"
#include "menus/tutorials/form_tutorial_in_game.h"
#include "menus/tutorials/tutorial_look.h"

namespace brawlora {
namespace {

constexpr float kMentorSize = 420;
constexpr float kBubbleWidth = 620;

}  // namespace

void FormTutorialInGame::Build() {
  isDelayClose = false;
  // The dim panel comes first in the stack, with the mentor and the hint frame after it.
  Mount(
      Stack({
                ui::Image().Tint(Color::Bytes(0, 0, 0, 216)).Fill().Bind(imgPanel),
                // While the mentor speaks, a tap anywhere goes on.
                tutorial::MentorSpeaking(HANDLER(_OnClickNext), txtTutUlvar, kMentorSize, kBubbleWidth).Bind(objUlvar),
                kit::Card(theme::kPanel,
                          {Row(theme::kGap, {kit::Icon("hand", 44),
                                             kit::Text("", theme::kBody.Sized(22).Left()).Bind(txtInfor).Width(560)})},
                          theme::kGap)
                    .Padding(theme::kGap)
                    .Bind(recFrameText)
                    .Pin(Anchor::Top, {0, 150})
                    .Hidden(),
            })
          .Fill());
}

void FormTutorialInGame::PlaceTargets() {
  // The joystick's pointer stands for the whole set, so opening the form again doesn't attach a
  // second one to each control.
  if (arrObjTut[kJoystick]) return;
  GameManager& game = *gameManager;
  ButtonSkillCanvas& buttons = *game.btnSkillCanvas;
  const auto point = [this](Target target, GameObject& control, float size) {
    arrObjTut[target] = &tutorial::Pointer(size).AttachTo(control);
  };
  // The canvas holds the images on the buttons, so this climbs from an image to the Button around
  // it. An image passed here must have a Button above it, as the result is dereferenced.
  const auto button = [](const Image& sign) -> GameObject& { return sign.Owner().GetInParents<Button>()->Owner(); };
  point(kJoystick, game.joystick->Owner(), 180);
  point(kMelee, button(*buttons.imgMeleeAtk), 136);
  point(kBlast, button(*buttons.imgSkill1), 84);
  point(kCharge, button(*buttons.imgRegen), 80);
  point(kEnergyWave, button(*buttons.imgPower1), 86);
  point(kBlock, button(*buttons.imgBlock), 78);
  point(kTeleport, button(*buttons.imgTeleport), 78);
  point(kUltimate, button(*buttons.imgPower2), 96);
}

}  // namespace brawlora
