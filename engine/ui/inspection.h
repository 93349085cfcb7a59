// What the interface shows and offers just now, as a player would find it: for tests and scripted play.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/control.h"

namespace engine::Inspection {

enum class Kind { Button, Toggle, Dropdown, TextInput, ScrollView, Joystick, Slider };
/// From best to worst. `ScrolledAway` can be mended by `ScrollIntoView`.
enum class Reach { Tappable, ScrolledAway, Disabled, Covered, OffScreen, Hidden };

struct ControlInfo {
  /// See `Control::FullName`.
  std::string name;
  Kind kind = Kind::Button;
  Reach reach = Reach::Hidden;
  /// In pixels. When it is tappable, a finger here really lands on it.
  Vec2 point{};
  Ref<Control> control;
};

/// "tappable", "scrolled away", "disabled", "covered", "off the screen", "hidden".
std::string_view Describe(Reach reach);

/// From the bottom up.
std::vector<std::string> OpenScreens();
/// Every control that has been built, hidden ones included, in drawing order.
std::vector<ControlInfo> Controls();
/// Of the controls with this full name, the one in best reach.
std::optional<ControlInfo> Find(std::string_view name);
/// Moves the scroll views above the control, at once, and looks again.
ControlInfo ScrollIntoView(Control& control);

/// Without their tags, in drawing order.
std::vector<std::string> VisibleTexts();
/// One line for each text that does not fit its box or the screen, missing glyph or picture, forbidden text, and
/// tappable button that overlaps another or leaves the screen. Look when the entrance animations are over.
std::vector<std::string> Problems();
/// For the rest of this run, a visible text that contains this, in any case, is a problem.
void ForbidText(std::string text);

}  // namespace engine::Inspection
