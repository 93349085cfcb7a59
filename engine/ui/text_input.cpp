/*
 * Edits one line of UTF-8 text for whichever field owns the keyboard; `Service<Keyboard>` holds
 * that single owner. Each `Update` of the owner handles Backspace, then typed text, then the keys
 * that end typing. Typed and set text both pass the filter in `Appended`, and `Change` stores the
 * result, refreshes the label and placeholder and emits `changed`.
 */
#include "engine/ui/text_input.h"

#include "engine/core/service.h"
#include "engine/core/utf8.h"
#include "engine/ui/label.h"

namespace engine {
namespace {

constexpr int kBlinkTicks = 32;
/// A held Backspace waits, then repeats.
constexpr int kRepeatDelayTicks = 24;
constexpr int kRepeatTicks = 3;

struct Keyboard {
  Ref<TextInput> owner;
};

bool FitsEmailAddress(std::u32string_view before, char32_t next) {
  constexpr std::u32string_view kSigns = U"!#$%&'*+-/=?^_`{|}~";
  if (next == U'@') return before.find(U'@') == std::u32string_view::npos;
  if (next == U'.') return !before.ends_with(U'.');
  return (next >= U'a' && next <= U'z') || (next >= U'A' && next <= U'Z') || (next >= U'0' && next <= U'9') ||
         kSigns.find(next) != std::u32string_view::npos;
}

}  // namespace

TextInput* TextInput::Focused() { return Service<Keyboard>().owner; }

void TextInput::SetText(std::string_view text) { Change(Appended({}, text)); }

void TextInput::Focus() {
  if (TextInput* other = Focused(); other && other != this) other->Blur();
  Service<Keyboard>().owner = this;
  focusedTicks_ = 0;
}

void TextInput::Blur() {
  if (Focused() != this) return;
  // The keyboard is given up before `submitted` is emitted, so a handler that calls `Blur` again
  // returns at once.
  OnDisable();
  submitted.Emit(text_);
}

void TextInput::OnDisable() {
  if (Focused() == this) Service<Keyboard>().owner = nullptr;
  if (caret) caret->opacity = 0;
}

void TextInput::Update() {
  if (Focused() != this) return;
  // Visible for ticks 0 to 31, hidden for 32 to 63, and so on. `Change` resets the count, so the
  // caret shows after each edit.
  if (caret) caret->opacity = focusedTicks_++ / kBlinkTicks % 2 == 0 ? 1 : 0;

  erasingTicks_ = Input::IsHeld(KeyCode::Backspace) ? erasingTicks_ + 1 : 0;
  // With Backspace held, the first repeat comes at tick 27, then at 30 and 33.
  const bool repeats = erasingTicks_ > kRepeatDelayTicks && erasingTicks_ % kRepeatTicks == 0;
  if (!text_.empty() && (Input::WasPressed(KeyCode::Backspace) || repeats)) {
    std::u32string characters = DecodeUtf8(text_);
    characters.pop_back();
    Change(EncodeUtf8(characters));
  }
  if (!Input::TypedText().empty()) Change(Appended(text_, Input::TypedText()));
  // Tested last, so text typed in the same tick is part of what `submitted` carries.
  if (Input::WasPressed(KeyCode::Return) || Input::WasPressed(KeyCode::Escape) || !IsUsable()) Blur();
}

std::string TextInput::Appended(std::string text, std::string_view typed) const {
  std::u32string characters = DecodeUtf8(text);
  for (const char32_t next : DecodeUtf8(typed)) {
    if (characterLimit > 0 && std::ssize(characters) >= characterLimit) break;
    if (next < U' ' || (validation == Validation::EmailAddress && !FitsEmailAddress(characters, next))) continue;
    characters += next;
  }
  return EncodeUtf8(characters);
}

void TextInput::Change(std::string text) {
  // Equal text emits nothing, so a `changed` handler that sets the same text again ends here.
  if (text == text_) return;
  text_ = std::move(text);
  focusedTicks_ = 0;
  if (label) label->SetText(text_);
  if (placeholder) placeholder->SetActive(text_.empty());
  changed.Emit(text_);
}

}  // namespace engine
