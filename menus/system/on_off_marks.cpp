/*
 * Builds the on/off switch and flips what it shows. Both looks are made once and stacked in one
 * button; ShowOnOff then activates one and hides the other, so a click needs no rebuilding.
 */
#include "menus/system/on_off_marks.h"

#include <fmt/core.h>

#include "foundation/ui/kit.h"

namespace brawlora {
namespace {

constexpr float kSwitchSize = 118;
constexpr float kIconSize = 52;
constexpr float kPillHeight = 26;
/// Room for the longest of the five languages' words for on and off.
constexpr float kPillWidth = 100;

}  // namespace

// A mark that isn't bound yet is skipped.
void ShowOnOff(const OnOffMarks& marks, bool on) {
  if (marks[0]) marks[0]->SetActive(!on);
  if (marks[1]) marks[1]->SetActive(on);
}

View OnOffSwitch(const char* icon, const kit::Words& caption, OnOffMarks& marks, Handler handler) {
  // Makes the look for one state and binds it to its slot: for "music", mark(false) uses the icon
  // "music_off" and fills marks[0], while mark(true) uses "music" and fills marks[1].
  const auto mark = [&](bool on) {
    return Column(theme::kGapSmall, {kit::Icon(on ? icon : fmt::format("{}_off", icon), kIconSize),
                                     kit::Pill(Caption{on ? "settings.on" : "settings.off"},
                                               on ? theme::kGreen : theme::kGrey, kPillHeight)
                                         .Width(kPillWidth)})
        .Bind(marks[on ? 1 : 0]);
  };
  return Column(theme::kGapSmall, {
                                      kit::CustomButton(Tone::Dark, {Stack({mark(false), mark(true)})},
                                                        std::move(handler), {kSwitchSize, kSwitchSize}),
                                      kit::Text(caption, theme::kValue.Sized(20)),
                                  });
}

}  // namespace brawlora
