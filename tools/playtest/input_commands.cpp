/*
 * Turns commands into touches, keys and text for the game, and finds the controls that they name.
 * A tap, drag or press resolves its name to a pixel with PointOn, which may scroll the control
 * into view, before any finger lands. Fingers live in Playtest under their names, so one command
 * can put a finger down and a later one lift it. Reported touches need a tick to be felt: the
 * commands tick for themselves, whereas HoldStick leaves that to its caller and Fling to its
 * callback.
 */
#include <fmt/format.h>

#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/joystick.h"
#include "engine/ui/text_input.h"
#include "tools/playtest/commands.h"

namespace brawlora {
namespace {

using Inspection::ControlInfo;
using Inspection::Reach;

constexpr int kTicksOfATap = 2;
constexpr int kTicksOfADrag = 12;
const std::string kStickFinger = "the stick";

/// Scrolls it into view if need be.
ControlInfo Approach(const ControlInfo& control) {
  return control.reach == Reach::ScrolledAway ? Inspection::ScrollIntoView(*control.control) : control;
}

/// One finger from landing to lifting.
void Stroke(Playtest& game, const std::string& name, Vec2 from, Vec2 by = {}) {
  game.PutFinger(name, from);
  const bool moves = by != Vec2();
  const int ticks = moves ? kTicksOfADrag : kTicksOfATap;
  // The tick comes before the move, so the game first feels the landing at its starting point. Of
  // a drag by 120 pixels, tick 3 leaves the finger at 30 and tick 12 at 120, where it is lifted.
  for (int tick = 1; tick <= ticks; ++tick) {
    game.Tick();
    if (moves) game.MoveFinger(name, from + by * (float(tick) / float(ticks)));
  }
  game.LiftFinger(name);
  game.Tick();
}

// Braces fix the order of evaluation: X is read before Y, which the arguments of a plain function
// call would not promise.
Vec2 ReadVector(Arguments& arguments) { return Vec2{arguments.Number(), arguments.Number()}; }

void Tap(Playtest& game, Arguments& arguments, Json&) {
  const std::string name = arguments.Word();
  Stroke(game, name, PointOn(name));
}

void Drag(Playtest& game, Arguments& arguments, Json&) {
  const std::string name = arguments.Word();
  const Vec2 by = ReadVector(arguments);
  Stroke(game, name, PointOn(name), by);
}

void Press(Playtest& game, Arguments& arguments, Json&) {
  const std::string name = arguments.Word();
  game.PutFinger(name, PointOn(name));
  game.Tick();
}

// The name has to be spelled as it was for press, since it is the finger's key. The control itself
// is not looked up and may be gone by now.
void Release(Playtest& game, Arguments& arguments, Json&) {
  const std::string name = arguments.Word();
  if (!game.IsFingerDown(name)) throw CommandFailure(name + " has not been pressed");
  game.LiftFinger(name);
  game.Tick();
}

void Stick(Playtest& game, Arguments& arguments, Json&) {
  if (!HoldStick(game, ReadVector(arguments))) throw CommandFailure("no joystick can be reached");
  game.Tick();
}

void PressKey(Playtest& game, Arguments& arguments, Json&) {
  const std::string name = arguments.Word();
  const std::string way = arguments.Word();
  const KeyCode key = KeyCodeFromName(name);
  if (key == KeyCode::None) throw CommandFailure(fmt::format("there is no key \"{}\"", name));
  if (way != "down" && way != "up") throw CommandFailure("a key goes down or up");
  Input::ReportKey(key, way == "down");
  game.Tick();
}

void Type(Playtest& game, Arguments& arguments, Json&) {
  if (!TextInput::Focused()) throw CommandFailure("no text field has the keyboard; tap one first");
  Input::ReportText(arguments.Rest());
  game.Tick();
}

void Monkey(Playtest& game, Arguments& arguments, Json& answer) {
  constexpr float kShareOfDrags = 0.15f;
  constexpr float kLongestDrag = 400;
  constexpr float kLongestPause = 0.6f;
  RandomGenerator& dice = game.Dice();
  int touches = 0;
  // The controls are listed anew in each round, since the last touch may have changed the screen.
  // A round that finds none still waits, so the touches reported can be fewer than COUNT.
  for (int left = TruncateToInt(arguments.Amount()); left > 0; --left) {
    // Only what is in view, or the rows of a long list would crowd out the way back.
    std::vector<ControlInfo> choice = Inspection::Controls();
    std::erase_if(choice, [](const ControlInfo& control) { return control.reach != Reach::Tappable; });
    if (!choice.empty()) {
      const ControlInfo& control = dice.Pick(choice);
      const bool slides = control.kind == Inspection::Kind::ScrollView || control.kind == Inspection::Kind::Joystick;
      const bool drags = slides || dice.Value() < kShareOfDrags;
      Stroke(game, "the monkey", control.point, drags ? dice.InsideUnitCircle() * kLongestDrag : Vec2());
      ++touches;
    }
    game.Wait(dice.Range(0.0f, kLongestPause));
  }
  answer.Set("touches", touches);
}

}  // namespace

std::optional<ControlInfo> FindControl(std::string_view name) {
  if (auto found = Inspection::Find(name)) return found;
  // A slash marks a full name, which Find has just failed to match; only a bare name is worth the
  // search below.
  if (name.find('/') != std::string_view::npos) return std::nullopt;
  std::optional<ControlInfo> best;
  for (Canvas* canvas : Canvas::All()) {
    for (const Control* control : canvas->Owner().GetAllInChildren<Control>()) {
      if (control->name != name) continue;
      const auto found = Inspection::Find(control->FullName());
      // Several controls may share a bare name. The lowest reach wins and the first one keeps a
      // tie, so the order of the Reach enumerators matters here as it does in IsInReach.
      if (found && (!best || found->reach < best->reach)) best = found;
    }
  }
  return best;
}

bool IsInReach(const ControlInfo& control) { return control.reach <= Reach::ScrolledAway; }

Vec2 PointOn(const std::string& name) {
  const auto found = FindControl(name);
  const auto control = found ? std::optional(Approach(*found)) : std::nullopt;
  if (control && control->reach == Reach::Tappable) return control->point;
  throw CommandFailure(fmt::format("{} is {}; open: {}", name,
                                   control ? Inspection::Describe(control->reach) : "not there",
                                   fmt::join(Inspection::OpenScreens(), ", ")));
}

void Fling(Playtest& game, Vec2 from, Vec2 by, const std::function<void()>& frame) {
  constexpr int kTicksOfAFling = 5;
  constexpr double kSecondsOfGlide = 1.2;
  const std::string finger = "the fling";
  game.PutFinger(finger, from);
  for (int tick = 1; tick <= kTicksOfAFling; ++tick) {
    frame();
    game.MoveFinger(finger, from + by * (float(tick) / float(kTicksOfAFling)));
  }
  game.LiftFinger(finger);
  for (int tick = 0; tick < TruncateToInt(kSecondsOfGlide / Time::kTick); ++tick) frame();
}

bool HoldStick(Playtest& game, Vec2 axes) {
  if (axes == Vec2()) {
    game.LiftFinger(kStickFinger);
    return true;
  }
  const auto found = FindControl("joystick");
  if (!found || found->reach != Reach::Tappable) return false;
  const auto& stick = dynamic_cast<const Joystick&>(*found->control);
  // A finger can be down while the stick is no longer held; then it is put down again, and
  // PutFinger lifts the old one first.
  if (!game.IsFingerDown(kStickFinger) || !stick.IsHeld()) game.PutFinger(kStickFinger, found->point);
  // Axes of (1, 0) land one radius along the stick's own x axis, converted from its local units to
  // pixels.
  const Affine toPixels = stick.Owner().GetInParents<Canvas>()->ToPixels() * stick.Owner().WorldTransform();
  game.MoveFinger(kStickFinger, toPixels * (axes * stick.radius));
  return true;
}

// Playtest::Do checks a line against the usage text before it runs the handler, so the text must
// agree with what the handler reads.
Commands InputCommands() {
  return {
      {"tap", "NAME", Tap},      {"press", "NAME", Press},     {"release", "NAME", Release},
      {"stick", "X Y", Stick},   {"drag", "NAME DX DY", Drag}, {"key", "KEY down|up", PressKey},
      {"type", "TEXT...", Type}, {"monkey", "COUNT", Monkey},
  };
}

}  // namespace brawlora
