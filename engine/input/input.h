// Fingers and keys. The window, or a test, reports events at any time; the game sees them from the next tick on. The
// mouse is one more finger.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

// clang-format off
enum class KeyCode {
  None,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  Left, Right, Up, Down, Space, Return, Escape, Backspace, Tab, Shift, Control,
  Count
};
// clang-format on

/// "J", "7", "Space", "Esc". Reading ignores case and gives `None` for an unknown name.
std::string_view KeyCodeName(KeyCode key);
KeyCode KeyCodeFromName(std::string_view name);

struct Touch {
  /// `Cancelled` ends a touch without a click.
  enum class Phase { Began, Moved, Ended, Cancelled };

  int finger = 0;
  Phase phase = Phase::Began;
  /// In pixels from the bottom left corner of the screen.
  Vec2 position{};
};

namespace Input {

bool IsHeld(KeyCode key);
/// During this tick.
bool WasPressed(KeyCode key);
bool WasReleased(KeyCode key);
/// The primary fire button: a finger came down, or Control was pressed, during this tick.
bool WasFirePressed();
/// What happened since the last tick, in order.
std::span<const Touch> Touches();
/// UTF-8.
const std::string& TypedText();
/// Notches of the mouse wheel since the last tick, and where the pointer stood.
Vec2 WheelDelta();
Vec2 WheelPosition();
/// Where a mouse pointer rests over the screen, pressed or not; absent on a touch screen and once it has left.
std::optional<Vec2> PointerPosition();

void ReportTouch(Touch touch);
void ReportKey(KeyCode key, bool down);
void ReportText(std::string_view text);
void ReportWheel(Vec2 notches, Vec2 position);
void ReportPointer(std::optional<Vec2> position);
/// Cancels every finger and releases every key.
void ReleaseAll();

/// For `Engine`.
void BeginTick();

}  // namespace Input

}  // namespace engine
