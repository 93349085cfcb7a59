/*
 * Builds tabs, a switch, a drop-down and a text field by adding a behaviour component to a styled
 * view and binding child views into it. Taps reach the component first, which updates the look and
 * passes the choice on to the caller's handler. The lambdas hold references or view handles to
 * objects within the same widget, so the wiring belongs to that widget.
 */
#include "foundation/ui/kit/inputs.h"

#include "engine/time/tween.h"
#include "engine/ui/image.h"
#include "foundation/ui/kit/buttons.h"
#include "foundation/ui/kit/frames.h"
#include "foundation/ui/kit/paints.h"

namespace brawlora::kit {
namespace {

constexpr Vec2 kToggleSize{116, 46};
constexpr float kKnobSize = 36;
// How far the knob's centre moves from the middle: (116 - 46) / 2 = 35. Its edge then lies at 35 +
// 18 = 53 of 58, which leaves the same gap of 5 as above and below it.
constexpr float kKnobTravel = (kToggleSize.x - kToggleSize.y) / 2;

// Sets each part from `on` alone, so it serves both for the first look and for later changes.
void ShowToggle(const View& track, const View& knob, const View& word, bool on) {
  track.Object().Get<Face>()->SetAccent(on ? theme::kGreen : theme::kNight);
  knob.Object().Get<Face>()->SetAccent(on ? Color::Hex(0xE4E7FA) : theme::kGrey);
  Label& label = *word.Object().Get<Label>();
  Words(on ? Key::On : Key::Off).ShowOn(label);
  label.SetTextColor(on ? kWhite : theme::kMuted);
  // The word moves away from the knob: when on, it is centred at -18 and ends at 11, while the
  // knob begins at 17.
  word.Offset({(on ? -0.5f : 0.5f) * kKnobSize, 0});

  const float x = on ? kKnobTravel : -kKnobTravel;
  // A slide still running from an earlier change would pull the knob back, so it ends before the
  // new position is set.
  Tween::KillAll(knob.Object());
  if (knob.Object().IsActiveInScene()) {
    Tween::MoveX(knob.Object(), x, 0.12f).RealTime();
  } else {
    knob.Offset({x, 0});
  }
}

}  // namespace

// An index that matches no tab leaves them all unlit, yet is still kept as the selection.
void TabsWidget::Select(int index) {
  selected_ = index;
  for (int i = 0; i < std::ssize(tabs); ++i) {
    tabs[i]->Get<ButtonFace>()->SetEnabled(i == index);
    tabs[i]->GetInChildren<Label>()->SetTextColor(i == index ? kWhite : theme::kMuted);
  }
}

View Tabs(const std::vector<Tab>& tabs, Vec2 tabSize) {
  const View row = Row(0).With<Face>(paints::LeaningWell, theme::kNight);
  TabsWidget& widget = row.Object().Add<TabsWidget>();
  for (const Tab& tab : tabs) {
    // The index is read before this tab is bound into `widget.tabs`, so the first tab gets 0.
    const Callback choose = [&widget, index = static_cast<int>(widget.tabs.size()), call = tab.handler.call] {
      // Selecting first lets the handler read the new tab from `Selected()`.
      widget.Select(index);
      if (call) call();
    };
    row.Children({Button(Tone::Secondary, tab.label, {tab.handler.name, choose}, tabSize).Bind(widget.tabs)});
  }
  // Has to follow the loop, since it sets the look of the tabs bound so far.
  widget.Select(0);
  return row;
}

View Toggle(Handler handler, bool on) {
  const View knob = View().Size(kKnobSize).With<Face>(paints::Pill);
  const View word = Text({}, theme::kValue.Sized(18).Capitals()).Size(kToggleSize.x - kKnobSize - 22, kKnobSize);
  const View track = Stack({word, knob}).Size(kToggleSize.x, kToggleSize.y).With<Face>(paints::Pill);
  auto& toggle = track.Object().Add<engine::Toggle>();
  toggle.SetHandler(std::move(handler));
  toggle.SetOn(on);
  // Connected after `SetOn`, so the initial state does not come through here and is shown by the
  // direct call below.
  toggle.changed.Connect(toggle, [=](bool now) { ShowToggle(track, knob, word, now); });
  ShowToggle(track, knob, word, on);
  return track;
}

View Dropdown(std::vector<std::string> options, Handler onChange, Vec2 size) {
  const theme::Type type = theme::kValue.Sized(size.y * 0.42f);
  // The bottom padding is the button's lip, 5.4 at a height of 54, which centres the caption on
  // the face and not on the whole button.
  const View view = Row(8).Size(size.x, size.y).Padding({18, 0, 12, paints::ButtonLip(size.y)});
  auto& dropdown = view.With<ButtonFace>(Tone::Dark, 0.0f).Object().Add<engine::Dropdown>();
  view.Children({Text({}, type.Left()).Grow().Bind(dropdown.caption), Icon("next", size.y * 0.55f).Rotation(-90)});
  dropdown.name = onChange.name;
  dropdown.SetOptions(std::move(options));
  // The handler takes no argument, so the new value is dropped here and has to be read from the
  // drop-down.
  if (onChange.call) dropdown.changed.Connect(dropdown, [call = onChange.call](int) { call(); });
  dropdown.makeOption = [type](const std::string& text, bool chosen) {
    const View option = Row(8, {Text(text, type.Left()).Grow()}).Height(48).Padding({12, 0}).FillWidth();
    return chosen ? option.With<Face>(paints::Plate, theme::kEdge).Children({Icon("tick_green", 28)}) : option;
  };
  dropdown.makeList = [](const Views& rows) { return Panel(rows, 0).Padding(8); };
  return view;
}

View TextInput(std::string name, const Words& placeholder, Vec2 size) {
  const theme::Type type = theme::kValue.Sized(size.y * 0.42f).Verbatim();
  const View view = Row(2).Size(size.x, size.y).Padding({18, 0}).With<Face>(paints::Well, theme::kInk);
  auto& input = view.Object().Add<engine::TextInput>();
  input.name = std::move(name);
  // The order matters: the caret follows the typed text, and stands ahead of the placeholder while
  // there is none.
  return view.Children({
      Text({}, type).Bind(input.label),
      ui::Image().Size(3, type.size * 1.2f).Tint(theme::kGold).Opacity(0).Bind(input.caret),
      Text(placeholder, type.Colored(theme::kGrey)).Bind(input.placeholder),
  });
}

}  // namespace brawlora::kit
