// One way to listen to any control. A listener lasts as long as its `owner`.
#pragma once

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/joystick.h"
#include "engine/ui/text_input.h"
#include "foundation/prelude.h"

namespace brawlora::Core::Model::EventListener {

using TextListener = std::function<void(const std::string&)>;

inline void AddButtonEvent(const Object& owner, Button& button, Callback listener) {
  // Captures held by reference must live at least as long as `owner`, since that object, and not
  // the captured data, bounds the connection.
  button.clicked.Connect(owner, std::move(listener));
}

inline void AddInputSunmitEvent(const Object& owner, TextInput& input, TextListener listener) {
  input.submitted.Connect(owner, std::move(listener));
}

inline void AddInputChangeEvent(const Object& owner, TextInput& input, TextListener listener) {
  // `AddEvent` never comes here, so a listener that wants each edit of a text input must be added
  // through this function by name.
  input.changed.Connect(owner, std::move(listener));
}

inline void AddSliderEvent(const Object& owner, Slider& slider, std::function<void(float)> listener) {
  slider.changed.Connect(owner, std::move(listener));
}

inline void AddToggleEvent(const Object& owner, Toggle& toggle, std::function<void(bool)> listener) {
  toggle.changed.Connect(owner, std::move(listener));
}

/// Listens to the control's main event; that of a text input is its submission.
template <class AnyControl, class Listener>
void AddEvent(const Object& owner, AnyControl& control, Listener listener) {
  // The first match wins: a control deriving from both `Toggle` and `Button` reports its new
  // state, not its clicks. Only the chosen branch is compiled, so the listener has to fit that one
  // signature alone.
  if constexpr (std::derived_from<AnyControl, Toggle>) {
    AddToggleEvent(owner, control, std::move(listener));
  } else if constexpr (std::derived_from<AnyControl, Button>) {
    AddButtonEvent(owner, control, std::move(listener));
  } else if constexpr (std::derived_from<AnyControl, Slider>) {
    AddSliderEvent(owner, control, std::move(listener));
  } else {
    // Whatever is none of the three lands here, and a control that is not a `TextInput` then fails
    // to compile.
    AddInputSunmitEvent(owner, control, std::move(listener));
  }
}

}  // namespace brawlora::Core::Model::EventListener
