/*
 * Builds the views the lessons share: the mentor's look, a pointer to lay over a control, and the
 * scene in which the mentor speaks. Each function makes a new value or view and keeps no state, so
 * callers bind the parts they want to change later.
 */
#include "menus/tutorials/tutorial_look.h"

#include "engine/ui/image.h"
#include "foundation/fighters/fighter_figure.h"
#include "foundation/ui/kit.h"

namespace brawlora::tutorial {

FighterLook MentorLook() {
  FighterLook look;
  // Pieces are indexed by slot; a slot not set here keeps what `FighterLook` starts with.
  const auto wear = [&look](PieceSlot slot, const char* piece) { look.pieces[std::size_t(slot)] = piece; };
  wear(PieceSlot::Head, "owl_3");
  wear(PieceSlot::Torso, "nomad_2");
  wear(PieceSlot::Bust, "robe");
  wear(PieceSlot::Cape, "mantle");
  wear(PieceSlot::Collar, "beads");
  wear(PieceSlot::Sleeve, "cloth");
  wear(PieceSlot::Hand, "wrap");
  wear(PieceSlot::Shin, "wrap");
  wear(PieceSlot::Foot, "slipper");
  wear(PieceSlot::Weapon, "crook");
  wear(PieceSlot::Halo, "runes");
  look.palette = {.main = Color::Hex(0xE8D9B5),
                  .trim = Color::Hex(0x2FB39A),
                  .accent = Color::Hex(0xFFC531),
                  .eye = Color::Hex(0xFFC531),
                  .skin = Color::Hex(0x3A2A4F),
                  .legs = Color::Hex(0x3A2A4F),
                  .hair = Color::Hex(0x3A2A4F)};
  look.build = 0.95f;
  return look;
}

// Sizes follow the control: for 110 the ring is 144 across, and the hand is moved 38.5 to the
// right and 49.5 down. The whole stack is hidden at the end, so a caller must activate it for its
// step.
View Pointer(float controlSize) {
  return Stack(
             {
                 ui::Image(Picture("hud/ring")).Size(controlSize + 34).Tint(theme::kGold).With<kit::Pulse>(0.12f, 0.8f),
                 kit::Icon("hand", 64)
                     .Offset({controlSize * 0.35f, -controlSize * 0.45f})
                     .With<kit::Bob>(Vec2{6, 10}, 0.8f),
             })
      .Hidden();
}

// `words` is bound to a label that starts empty, so the caller sets the text through it once the
// view exists. The bubble is pinned 20 past the mentor's size: for 400, at 420 from the left.
View MentorSpeaking(Handler next, Ref<Label>& words, float mentorSize, float bubbleWidth) {
  Ref<FighterFigure> mentor;
  const View scene = Stack({
                               View("next").Fill().OnClick(std::move(next)),
                               FighterPreview(mentorSize, MentorLook()).Bind(mentor).Pin(Anchor::BottomLeft, {40, 10}),
                               kit::Panel({kit::Text("ULVAR", theme::kHeading.Left().Golden()),
                                           kit::Text("", theme::kBody.Sized(22).Left()).Bind(words).Width(bubbleWidth),
                                           kit::Text(Caption{"tutorial.tapToGoOn"}, theme::kNote).With<kit::Pulse>()},
                                          theme::kGapSmall)
                                   .Padding(theme::kGapLarge)
                                   .Pin(Anchor::BottomLeft, {mentorSize + 20, 120}),
                           })
                         .Fill();
  // `mentor` is filled by the `Bind` above, so the idle animation can start only after the scene
  // is built.
  mentor->Play("idle", true, 0);
  return scene;
}

}  // namespace brawlora::tutorial
