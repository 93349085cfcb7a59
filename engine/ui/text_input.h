// One line of typed text. A tap gives it the keyboard; Return, Esc or a tap elsewhere takes it away. While it has the
// keyboard no shortcut works.
#pragma once

#include <string>

#include "engine/ui/control.h"

namespace engine {

class Label;

class TextInput : public Control {
 public:
  /// `EmailAddress` takes ASCII letters and digits, !#$%&'*+-/=?^_`{|}~, one @, and no two dots in a row.
  enum class Validation { None, EmailAddress };

  /// The one that has the keyboard, or null.
  static TextInput* Focused();

  /// In characters. 0: no limit.
  int characterLimit = 0;
  Validation validation = Validation::None;
  Ref<Label> label;
  /// Shown while it is empty, and blinking while it has the keyboard.
  Ref<GameObject> placeholder;
  Ref<GameObject> caret;
  Signal<const std::string&> changed;
  /// It lost the keyboard.
  Signal<const std::string&> submitted;

  const std::string& Text() const { return text_; }
  /// What the limit or the validation refuses is dropped.
  void SetText(std::string_view text);
  void Focus();
  void Blur();

 private:
  void OnClick() override { Focus(); }
  void OnDisable() override;
  void Update() override;
  std::string Appended(std::string text, std::string_view typed) const;
  void Change(std::string text);

  std::string text_;
  int focusedTicks_ = 0;
  int erasingTicks_ = 0;
};

}  // namespace engine
