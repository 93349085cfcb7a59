/*
 * Unfolds the options on a sheet that covers the screen, and keeps the value within them. A click
 * builds the list and places it by the button. An option folds the sheet, then sets the value; a
 * tap outside or Escape only folds it.
 */
#include "engine/ui/dropdown.h"

#include "engine/ui/canvas.h"
#include "engine/ui/label.h"

namespace engine {
namespace {

constexpr float kListGap = 6;

/// Where the list is put, so that it lies over its neighbours and is not clipped with them.
GameObject& HostOf(GameObject& object) {
  if (auto* screen = object.GetInParents<Screen>()) return screen->Owner();
  return object.GetInParents<Canvas>()->Owner();
}

}  // namespace

void Dropdown::SetOptions(std::vector<std::string> options) {
  options_ = std::move(options);
  // Fits the old value to the new options, without raising `changed`: value 4 with three options
  // becomes 2.
  SetValueWithoutNotify(value_);
}

void Dropdown::SetValueWithoutNotify(int value) {
  // With no options the upper bound would be -1, below the lower one, which `std::clamp` does not
  // allow.
  value_ = std::clamp(value, 0, std::max(0, static_cast<int>(options_.size()) - 1));
  if (caption) caption->SetText(options_.empty() ? std::string() : options_[value_]);
}

void Dropdown::SetValue(int value) {
  const int before = value_;
  SetValueWithoutNotify(value);
  if (value_ != before) changed.Emit(value_);
}

void Dropdown::OnClick() {
  Button::OnClick();
  // Checked after the handler has run, since that may have disabled the dropdown.
  if (IsUnfolded() || !IsLive() || !makeOption || !makeList) return;
  const View list = makeList(Repeat(static_cast<int>(options_.size()), [this](int index) {
    const Callback choose = [this, index] {
      Fold();
      SetValue(index);
      chosen.Emit(index);
    };
    return makeOption(options_[index], index == value_).OnClick({HandlerName(name, index), choose});
  }));
  const View outside = View().Fill().OnClick({name + ":fold", [this] { Fold(); }}).Shortcut(KeyCode::Escape);
  Widget& own = Widget::Of(Owner());
  sheet_ = Stack({outside, list.Width(own.Size().x).BlockTouches()}).Fill().AttachTo(HostOf(Owner()));

  // Below the button where there is room, else above it, and on the screen in any case.
  const Rect area = Widget::Of(*sheet_).LocalRect();
  // Brought into the sheet's space, in which the list is placed.
  const Rect button = sheet_->WorldTransform().Inverse().Bounds(own.WorldRect());
  const float half = Widget::Of(list.Object()).Size().y / 2;
  // With a button from -300 to -260, a list 100 high and an area that starts at -360, the list
  // would reach down to -406. It goes above instead, centred at -204.
  const bool fitsBelow = button.min.y - kListGap - 2 * half >= area.min.y;
  const float y =
      fitsBelow ? button.min.y - kListGap - half : std::min(button.max.y + kListGap + half, area.max.y - half);
  list.Offset({button.Center().x, y});
  unfolded.Emit();
}

void Dropdown::Fold() {
  if (sheet_) sheet_->Destroy();
}

}  // namespace engine
