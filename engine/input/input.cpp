/*
 * Gathers reports in `next` while the game reads `current`, both in one shared state. `BeginTick`
 * moves the one into the other, so a report is first seen in the tick after it and for that tick
 * alone. Fingers and keys are also tracked across ticks, which lets the report functions drop
 * events that do not fit, such as a second press of a key that is down. The pointer position skips
 * this exchange and can be read at once.
 */
#include "engine/input/input.h"

#include <array>
#include <bitset>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/ascii.h"
#include "engine/core/service.h"

namespace engine {
namespace {

constexpr auto kKeyCount = static_cast<std::size_t>(KeyCode::Count);
constexpr std::string_view kCharacterKeys = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr std::array<std::string_view, 11> kNamedKeys{"Left", "Right",     "Up",  "Down",  "Space",  "Return",
                                                      "Esc",  "Backspace", "Tab", "Shift", "Control"};
// This checks the number of names, not their order: both tables must also follow the order of
// `KeyCode`, or keys get each other's names.
static_assert(1 + kCharacterKeys.size() + kNamedKeys.size() == kKeyCount);

/// All that happened between two ticks.
struct Events {
  std::bitset<kKeyCount> pressed;
  std::bitset<kKeyCount> released;
  std::vector<Touch> touches;
  std::string text;
  Vec2 wheel{};
  Vec2 wheelPosition{};
};

struct State {
  Events current;
  Events next;
  // A copy of `down` from the start of the tick, so that `IsHeld` gives the same answer throughout
  // it.
  std::bitset<kKeyCount> held;
  std::bitset<kKeyCount> down;
  std::map<int, Vec2> fingers;
  std::optional<Vec2> pointer;
};

State& Now() { return Service<State>(); }

std::size_t Bit(KeyCode key) { return static_cast<std::size_t>(key); }

}  // namespace

std::string_view KeyCodeName(KeyCode key) {
  if (key == KeyCode::None) return {};
  const std::size_t index = Bit(key) - 1;
  // `Digit0` is 27, so index 26 gives "0"; `Left` is 37, and index 36 gives entry 0 of the named
  // keys.
  return index < kCharacterKeys.size() ? kCharacterKeys.substr(index, 1) : kNamedKeys.at(index - kCharacterKeys.size());
}

KeyCode KeyCodeFromName(std::string_view name) {
  if (EqualsIgnoringCase(name, "Escape")) return KeyCode::Escape;
  for (std::size_t i = 1; i < kKeyCount; ++i) {
    if (EqualsIgnoringCase(KeyCodeName(static_cast<KeyCode>(i)), name)) return static_cast<KeyCode>(i);
  }
  return KeyCode::None;
}

namespace Input {

bool IsHeld(KeyCode key) { return Now().held[Bit(key)]; }

bool WasPressed(KeyCode key) { return Now().current.pressed[Bit(key)]; }

bool WasReleased(KeyCode key) { return Now().current.released[Bit(key)]; }

bool WasFirePressed() {
  return WasPressed(KeyCode::Control) || std::ranges::count(Touches(), Touch::Phase::Began, &Touch::phase) > 0;
}

std::span<const Touch> Touches() { return Now().current.touches; }

const std::string& TypedText() { return Now().current.text; }

Vec2 WheelDelta() { return Now().current.wheel; }

Vec2 WheelPosition() { return Now().current.wheelPosition; }

std::optional<Vec2> PointerPosition() { return Now().pointer; }

void ReportPointer(std::optional<Vec2> position) { Now().pointer = position; }

void ReportTouch(Touch touch) {
  State& state = Now();
  // Once `ReleaseAll` has cancelled a finger, its late moves and its end stop here, so a touch
  // does not end twice.
  if (touch.phase != Touch::Phase::Began && !state.fingers.contains(touch.finger)) return;
  if (touch.phase == Touch::Phase::Began || touch.phase == Touch::Phase::Moved) {
    state.fingers[touch.finger] = touch.position;
  } else {
    state.fingers.erase(touch.finger);
  }
  state.next.touches.push_back(touch);
}

void ReportKey(KeyCode key, bool down) {
  State& state = Now();
  // A key pressed and released between two ticks sets both bits, so a quick tap is still seen
  // although `IsHeld` stays false.
  if (key == KeyCode::None || state.down[Bit(key)] == down) return;
  state.down[Bit(key)] = down;
  (down ? state.next.pressed : state.next.released).set(Bit(key));
}

void ReportText(std::string_view text) { Now().next.text += text; }

void ReportWheel(Vec2 notches, Vec2 position) {
  Now().next.wheel += notches;
  Now().next.wheelPosition = position;
}

void ReleaseAll() {
  // Loops over a copy, since `ReportTouch` erases from the map.
  for (const auto& [finger, position] : std::map(Now().fingers))
    ReportTouch({finger, Touch::Phase::Cancelled, position});
  for (std::size_t i = 1; i < kKeyCount; ++i) ReportKey(static_cast<KeyCode>(i), false);
}

void BeginTick() {
  State& state = Now();
  state.current = std::exchange(state.next, {});
  state.held = state.down;
}

}  // namespace Input

}  // namespace engine
