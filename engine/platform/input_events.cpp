/*
 * Translates SDL events into calls of `Input`. Positions are turned from window units or shares of
 * the window into pixels counted from the bottom left. The left mouse button acts as finger 0,
 * while real fingers get numbers of their own from 1 up. What is down is remembered here, so that
 * moves and releases without a matching press are dropped, also after `ReleaseAll` has cleared
 * everything.
 */
#include "engine/platform/input_events.h"

#include <SDL.h>

#include "engine/input/input.h"

namespace engine {
namespace {

constexpr int kMouseFinger = 0;

constexpr std::pair<SDL_Keycode, KeyCode> kNamedKeys[] = {
    {SDLK_LEFT, KeyCode::Left},       {SDLK_RIGHT, KeyCode::Right},   {SDLK_UP, KeyCode::Up},
    {SDLK_DOWN, KeyCode::Down},       {SDLK_SPACE, KeyCode::Space},   {SDLK_RETURN, KeyCode::Return},
    {SDLK_KP_ENTER, KeyCode::Return}, {SDLK_ESCAPE, KeyCode::Escape}, {SDLK_BACKSPACE, KeyCode::Backspace},
    {SDLK_AC_BACK, KeyCode::Escape},  {SDLK_TAB, KeyCode::Tab},       {SDLK_LSHIFT, KeyCode::Shift},
    {SDLK_RSHIFT, KeyCode::Shift},    {SDLK_LCTRL, KeyCode::Control}, {SDLK_RCTRL, KeyCode::Control},
};

KeyCode KeyOf(const SDL_Keysym& key) {
  const auto after = [](KeyCode first, int steps) { return static_cast<KeyCode>(static_cast<int>(first) + steps); };
  // Letters and digits run in the same order in SDL and in `KeyCode`: for "d" the distance from
  // "a" is 3, and `A` plus 3 is `D`.
  if (key.sym >= SDLK_a && key.sym <= SDLK_z) return after(KeyCode::A, key.sym - SDLK_a);
  if (key.sym >= SDLK_0 && key.sym <= SDLK_9) return after(KeyCode::Digit0, key.sym - SDLK_0);
  for (const auto& [symbol, code] : kNamedKeys) {
    if (symbol == key.sym) return code;
  }
  // A layout without Latin letters still has the keys in their usual places.
  const bool letterPlace = key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z;
  // Only symbols beyond ASCII fall back on the place of the key: a Cyrillic letter on the A key
  // counts as `A`, while a semicolon on a letter's place stays `None`.
  return letterPlace && key.sym > SDLK_DELETE ? after(KeyCode::A, key.scancode - SDL_SCANCODE_A) : KeyCode::None;
}

void ReportKey(const SDL_KeyboardEvent& event) {
  const KeyCode key = KeyOf(event.keysym);
  // Only Backspace repeats, so that holding it clears a text field.
  if (key == KeyCode::None || (event.repeat && key != KeyCode::Backspace)) return;
  // `Input` ignores a press of a key that is already down, so a repeat is reported as a release
  // and a new press.
  if (event.repeat) Input::ReportKey(key, false);
  Input::ReportKey(key, event.state == SDL_PRESSED);
}

/// From shares of the window, measured from its top left corner.
Vec2 ToScreen(Vec2 share, Vec2 screenSize) { return Vec2(share.x, 1 - share.y) * screenSize; }

}  // namespace

void InputEvents::Report(const SDL_Event& event, Vec2 windowSize, Vec2 screenSize) {
  // Half a unit is added to aim at the middle of the mouse's unit. In a window of 800 by 600 with
  // 1600 by 1200 pixels, mouse (0, 0) becomes (1, 1199).
  const auto moveMouse = [&](int x, int y) { mousePosition_ = ToScreen((Vec2(x, y) + 0.5f) / windowSize, screenSize); };
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // A button event that does not change the state is dropped, such as the release that follows
      // a `ReleaseAll`.
      if (event.button.button != SDL_BUTTON_LEFT || mouseDown_ == (event.button.state == SDL_PRESSED)) break;
      mouseDown_ = !mouseDown_;
      moveMouse(event.button.x, event.button.y);
      Input::ReportTouch({kMouseFinger, mouseDown_ ? Touch::Phase::Began : Touch::Phase::Ended, mousePosition_});
      break;
    case SDL_MOUSEMOTION:
      moveMouse(event.motion.x, event.motion.y);
      // Reported with the button up as well, which is what makes hovering visible; the touch below
      // is only for dragging.
      Input::ReportPointer(mousePosition_);
      if (mouseDown_) Input::ReportTouch({kMouseFinger, Touch::Phase::Moved, mousePosition_});
      break;
    case SDL_MOUSEWHEEL:
      Input::ReportWheel({event.wheel.preciseX, event.wheel.preciseY}, mousePosition_);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      ReportFinger(event, screenSize);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      ReportKey(event.key);
      break;
    case SDL_TEXTINPUT:
      Input::ReportText(event.text.text);
      break;
    default:
      break;
  }
}

void InputEvents::ReportFinger(const SDL_Event& event, Vec2 screenSize) {
  const SDL_TouchFingerEvent& touch = event.tfinger;
  // A finger on a touchpad points at nothing on the screen.
  const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(touch.touchId);
  if (device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE) return;

  // Numbers are not used again after a finger lifts, so a new touch cannot be mistaken for an old
  // one. A finger that is already known keeps its number.
  if (event.type == SDL_FINGERDOWN) fingers_.try_emplace(touch.fingerId, ++lastFinger_);
  const auto finger = fingers_.find(touch.fingerId);
  if (finger == fingers_.end()) return;
  const Touch::Phase phase = event.type == SDL_FINGERDOWN ? Touch::Phase::Began
                             : event.type == SDL_FINGERUP ? Touch::Phase::Ended
                                                          : Touch::Phase::Moved;
  Input::ReportTouch({finger->second, phase, ToScreen({touch.x, touch.y}, screenSize)});
  // Erased after the report, which still reads the number through this iterator.
  if (phase == Touch::Phase::Ended) fingers_.erase(finger);
}

void InputEvents::ReleaseAll() {
  // Cleared together with `Input`, since a button still marked as down here would make the next
  // press look like no change.
  mouseDown_ = false;
  fingers_.clear();
  Input::ReleaseAll();
}

}  // namespace engine
