/*
 * Lays out the continue popup: starting stage and record on top, the strip of drawn items in the
 * middle, and the reroll, restart and fight buttons below. Build binds the labels and hands the
 * strip's content to rectGrid, where CreateListItem later puts its tiles.
 */
#include "engine/ui/scroll_view.h"
#include "foundation/ui/kit.h"
#include "modes/tower/popup_ready_fight_pc_mode.h"

namespace brawlora {
namespace {

// The strip is 860 - 120 = 740 wide inside an inset of 780, which leaves 20 on either side. Its
// height has to hold a small item tile.
constexpr float kWidth = 860, kStripHeight = 170;

/// An icon beside a caption over a stage number, in a dark well.
View StageFigure(const kit::Art& icon, const kit::Words& caption, Ref<Label>& value, Color color) {
  // The label is bound to the caller's ref, so one helper serves both the starting stage and the
  // record.
  return kit::Inset({Row(theme::kGap,
                         {kit::Icon(icon, 56),
                          Column(theme::kGapSmall / 2,
                                 {kit::Text(caption, theme::kNote.Left()).Width(220),
                                  kit::Text("", theme::kTitle.Sized(32).Colored(color).Left()).Bind(value).Width(220)})
                              .AlignItems(Align::Start)})})
      .Width(350);
}

}  // namespace

void PopupReadyFightPCMode::Build() {
  Ref<ScrollView> strip;
  MountPopup(kit::PopupFrame(
      {.title = Key::PowerChallenge, .onClose = HANDLER(Close), .width = kWidth, .ribbon = theme::kViolet},
      {
          Row(theme::kGapLarge, {StageFigure("tower", Key::CurrentStartingStage, txtCurrentStage, theme::kGold),
                                 StageFigure("trophy", Key::YourTopRecord, txtYourRecord, kWhite)}),
          kit::Text(Key::YourRandomAbilities, theme::kHeading.Sized(22).Golden()),
          kit::Inset({kit::ScrollList(kHorizontal, theme::kGap).Bind(strip).Width(kWidth - 120).Height(kStripHeight)})
              .Width(kWidth - 80),
          Row(theme::kGap,
              {
                  kit::Button(Tone::Video, "video", Key::Rerandomize, HANDLER(_OnClickWatchAds)),
                  kit::Button(Tone::Secondary, "retry", Key::Restart, HANDLER(_OnRestart)),
                  kit::Button(Tone::Primary, "swords", Key::Fight, HANDLER(_OnClickFightNow)).With<kit::Pulse>(),
              }),
      }));
  // This must follow MountPopup, whose view tree binds strip. The tiles hang under the content and
  // not under the scroll view, so clearing rectGrid removes the tiles and keeps the scroll view.
  rectGrid = strip->Content();
}

}  // namespace brawlora
