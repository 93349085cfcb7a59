/*
 * Reports what a player could see and touch at this moment. Two routes lead through the code.
 * `VisitShown` walks down the object trees with a `Sight` that gathers transform and clipping
 * window, and so serves the checks of texts, pictures and buttons. `AllOnCanvases` collects
 * components of one type, hidden ones included, and `Look` then asks the touch router how well a
 * control can be reached. `Problems` joins the two by calling `Look` on the buttons it meets on
 * its walk.
 */
#include "engine/ui/inspection.h"

#include <fmt/core.h>

#include "engine/core/ascii.h"
#include "engine/core/service.h"
#include "engine/engine.h"
#include "engine/ui/touch_router.h"
#include "engine/ui/widgets.h"

namespace engine::Inspection {
namespace {

/// In design units: how far something may stick out, or into another, before it counts.
constexpr float kTolerance = 4;
// An object's own opacity, or a label's alpha, below this counts as unseen; exactly this much
// still counts as shown.
constexpr float kFaintest = 0.02f;

// Reached through `Service<Forbidden>`, so that `ForbidText` and `CheckLabel` share one list.
struct Forbidden {
  std::vector<std::string> texts;
};

/// Where an object is seen, in pixels.
struct Sight {
  // When a visitor gets it, the object's own transform is already included, so local rectangles go
  // straight to pixels.
  Affine toPixels;
  /// What its ancestors' clips leave of the screen.
  Rect window;
  /// It is in a scroll view, so it may rightly be cut off.
  bool scrolled = false;
  // In pixels: at 2 pixels per unit, the 4 units of `kTolerance` become 8.
  float tolerance = 0;
};

Rect ScreenRect() { return {{0, 0}, Engine::Current().ScreenSize()}; }

// Two opposite corners are enough, since the rectangles are upright.
bool Holds(const Rect& outer, const Rect& inner) { return outer.Contains(inner.min) && outer.Contains(inner.max); }

using Visitor = std::function<void(GameObject&, const Sight&)>;

// Visits parents before their children, which `Collide` relies on. `sight` is passed by value, so
// what one branch adds to it never reaches its siblings. An object that is inactive, doomed or too
// faint takes its whole subtree with it.
void VisitTree(GameObject& object, Sight sight, const Visitor& visit) {
  if (!object.IsActiveSelf() || object.IsDoomed() || object.opacity < kFaintest) return;
  auto* widget = object.Get<Widget>();
  // Comes before the transform and the rectangle are read, so that neither is taken from an
  // outdated layout.
  if (widget) widget->Settle();
  sight.toPixels = sight.toPixels * object.LocalTransform();
  visit(object, sight);
  // Narrowed after the visit: a clipping widget is itself judged by its ancestors' window, and its
  // own counts for its children alone. Once set, `scrolled` stays set all the way down.
  if (widget && widget->clips) {
    sight.window = sight.window.Intersection(sight.toPixels.Bounds(widget->PlacedRect()));
    sight.scrolled |= widget->Rules().scrolls.has_value();
  }
  for (GameObject* child : object.Children()) VisitTree(*child, sight, visit);
}

void VisitShown(const Visitor& visit) {
  for (Canvas* canvas : Canvas::All()) {
    // `VisitTree` multiplies in transforms from the children downwards, so the canvas object's own
    // has to be in the starting value.
    const Sight sight{canvas->ToPixels() * canvas->Owner().WorldTransform(), ScreenRect(), false,
                      kTolerance * canvas->PixelsPerUnit()};
    for (GameObject* child : canvas->UncoveredChildren()) VisitTree(*child, sight, visit);
  }
}

// Looks at the label alone; whether its object is shown has been settled by `VisitTree`. The
// result is null when there is nothing to read.
const Label* ShownLabel(const GameObject& object) {
  const auto* label = object.Get<Label>();
  return label && label->IsEnabled() && !label->Text().empty() && label->color.a >= kFaintest ? label : nullptr;
}

// The label's filter runs first and the tags are stripped from its result.
std::string PlainText(const Label& label) {
  return label.Style().markup ? StripMarkup(label.ShownText()) : label.ShownText();
}

// Ends in ": " so that it can be put straight before a message; without a screen above, it is
// empty and the message stands alone.
std::string ScreenOf(const GameObject& object) {
  const auto* screen = object.GetInParents<Screen>();
  return screen ? screen->name + ": " : "";
}

// Whatever matches none of the casts is a `Button`, so a new kind of control needs its own line
// here.
Kind KindOf(const Control* control) {
  if (dynamic_cast<const Toggle*>(control)) return Kind::Toggle;
  if (dynamic_cast<const Dropdown*>(control)) return Kind::Dropdown;
  if (dynamic_cast<const TextInput*>(control)) return Kind::TextInput;
  if (dynamic_cast<const ScrollView*>(control)) return Kind::ScrollView;
  if (dynamic_cast<const Joystick*>(control)) return Kind::Joystick;
  return dynamic_cast<const Slider*>(control) ? Kind::Slider : Kind::Button;
}

// Begins at the parent, so a scroll view finds the next one outside it and never itself. `Look`
// and `ScrollIntoView` climb through nested views this way.
ScrollView* ScrollViewAbove(const GameObject& object) {
  return object.Parent() ? object.Parent()->GetInParents<ScrollView>() : nullptr;
}

/// `targets`, when given, stand for the screen.
ControlInfo Look(Control& control, const TouchTargets* targets = nullptr) {
  ControlInfo info{control.FullName(), KindOf(&control), Reach::Hidden, {}, control};
  const auto* canvas = control.Owner().GetInParents<Canvas>();
  // Leaves the reach at `Hidden` and the point at zero, before any rectangle is asked for.
  if (!control.IsLive() || control.Owner().IsDoomed() || !canvas) return info;

  const Rect rect = Widget::Of(control.Owner()).WorldRect();
  ScrollView* scroll = ScrollViewAbove(control.Owner());
  info.point = canvas->ToPixels() * rect.Center();
  // The order of these tests matters: a disabled control under a popup reads as disabled, not as
  // covered.
  if (!control.IsUsable()) {
    info.reach = Reach::Disabled;
  } else if (const auto point = TouchRouter::PointOn(control, targets)) {
    info.reach = Reach::Tappable;
    // The router's point replaces the centre, which may itself be covered while another part can
    // still be touched.
    info.point = *point;
  } else if (scroll && !Holds(Widget::Of(scroll->Owner()).WorldRect(), rect)) {
    // Scrolling helps only if the scroll view can be reached itself, at once or by scrolling an
    // outer one. A row cut off in a list that lies behind a popup is therefore `Covered`.
    info.reach = Look(*scroll, targets).reach <= Reach::ScrolledAway ? Reach::ScrolledAway : Reach::Covered;
  } else {
    info.reach = ScreenRect().Contains(info.point) ? Reach::Covered : Reach::OffScreen;
  }
  return info;
}

template <class T>
std::vector<T*> AllOnCanvases() {
  std::vector<T*> all;
  for (Canvas* canvas : Canvas::All()) {
    // Brings the layout up to date before the components are collected and measured.
    canvas->Settle();
    std::ranges::copy(canvas->Owner().GetAllInChildren<T>(), std::back_inserter(all));
  }
  return all;
}

void CheckLabel(const Label& label, const Sight& sight, std::vector<std::string>& problems) {
  const Rect rect = sight.toPixels.Bounds(label.TextRect());
  // A row scrolled wholly out of the window is skipped for every check below, forbidden texts
  // included.
  if (sight.scrolled && !rect.Overlaps(sight.window)) return;
  const std::string text = PlainText(label);
  const auto report = [&](std::string_view what) {
    problems.push_back(fmt::format("{}text \"{}\" {}", ScreenOf(label.Owner()), text, what));
  };
  if (label.Layout().Overflows()) report("does not fit its box");
  if (label.Layout().HasMissingGlyphs()) report("has a missing glyph");
  // What lies wholly outside is waiting to slide in.
  if (!sight.scrolled && rect.Overlaps(sight.window) && !Holds(sight.window.Grown(sight.tolerance), rect)) {
    report("is cut off");
  }
  for (const std::string& forbidden : Service<Forbidden>().texts) {
    // Both sides are lowered while comparing, so "beta" is found in "BETA 2". An empty result of
    // the search means no match.
    if (!std::ranges::search(text, forbidden, {}, AsciiLower, AsciiLower).empty()) report("is forbidden");
  }
}

struct Target {
  const Control* control;
  /// The part that shows, less the tolerance.
  Rect rect;
};

// `a` has to be the target that was visited earlier.
bool Collide(const Target& a, const Target& b) {
  // One within the other is meant: a button on a card, or a popup's buttons on the frame that dismisses it.
  if (!a.rect.Overlaps(b.rect) || Holds(a.rect, b.rect) || Holds(b.rect, a.rect)) return false;
  // A button inside another's object is no collision, even where it sticks out. Looking upwards
  // from `b` is enough, because an ancestor is visited first and so can only be `a`.
  for (const GameObject* above = &b.control->Owner(); above; above = above->Parent()) {
    if (above == &a.control->Owner()) return false;
  }
  if (!a.control->roundHitArea || !b.control->roundHitArea) return true;
  // Half the width serves as radius: buttons 80 and 60 wide collide when their centres are less
  // than 70 apart.
  return Distance(a.rect.Center(), b.rect.Center()) < (a.rect.Size().x + b.rect.Size().x) / 2;
}

}  // namespace

// The words stand in the order of `Reach`; a new enumerator needs its word at the same place.
std::string_view Describe(Reach reach) {
  constexpr std::string_view kWords[] = {"tappable", "scrolled away",  "disabled",
                                         "covered",  "off the screen", "hidden"};
  return kWords[static_cast<int>(reach)];
}

std::vector<std::string> OpenScreens() {
  std::vector<std::string> names;
  for (const Screen* screen : AllOnCanvases<Screen>()) {
    if (screen->IsOpen()) names.push_back(screen->name);
  }
  return names;
}

std::vector<ControlInfo> Controls() {
  const std::vector<Control*> controls = AllOnCanvases<Control>();
  std::vector<ControlInfo> all;
  all.reserve(controls.size());
  // Nothing moves while they are looked at: one walk over the canvases answers every probe.
  const TouchTargets targets;
  for (Control* control : controls) all.push_back(Look(*control, &targets));
  return all;
}

std::optional<ControlInfo> Find(std::string_view name) {
  std::optional<ControlInfo> best;
  for (Control* control : AllOnCanvases<Control>()) {
    // Comparing the end with the control's own name is cheap and spares building the full name for
    // most controls.
    if (!name.ends_with(control->name) || control->FullName() != name) continue;
    // Relies on `Reach` running from best to worst. On a tie the earlier control stays.
    if (ControlInfo info = Look(*control); !best || info.reach < best->reach) best = std::move(info);
  }
  return best;
}

// Works from the inside out: for a card in a row on a page, the row's view moves to show the card,
// then the page's view moves to show the row. The control may still turn out covered or disabled.
ControlInfo ScrollIntoView(Control& control) {
  for (GameObject* item = &control.Owner(); ScrollView* scroll = ScrollViewAbove(*item); item = &scroll->Owner()) {
    scroll->ScrollIntoView(*item);
  }
  return Look(control);
}

std::vector<std::string> VisibleTexts() {
  std::vector<std::string> texts;
  VisitShown([&](const GameObject& object, const Sight& sight) {
    const Label* label = ShownLabel(object);
    // An overlap is enough, so a text that is partly cut off is listed too.
    if (label && sight.toPixels.Bounds(label->TextRect()).Overlaps(sight.window)) texts.push_back(PlainText(*label));
  });
  return texts;
}

std::vector<std::string> Problems() {
  std::vector<std::string> problems;
  std::vector<Target> targets;
  VisitShown([&](GameObject& object, const Sight& sight) {
    if (const Label* label = ShownLabel(object)) CheckLabel(*label, sight, problems);
    // The window is not consulted, so a missing picture that is scrolled out of view is reported
    // as well.
    if (const auto* image = object.Get<Image>(); image && image->GetPicture().IsMissing()) {
      problems.push_back(fmt::format("{}picture \"{}\" is missing", ScreenOf(object), image->GetPicture().Path()));
    }
    auto* button = object.Get<Button>();
    if (!button || Look(*button).reach != Reach::Tappable) return;
    // Shrunk on every side, so two neighbours may overlap by up to twice the tolerance before they
    // count.
    const Rect rect = sight.toPixels.Bounds(Widget::Of(object).PlacedRect()).Grown(-sight.tolerance);
    if (!sight.scrolled && !Holds(ScreenRect(), rect)) problems.push_back(button->FullName() + " leaves the screen");
    // The screen test above needs the uncut rectangle; for collisions only the part inside the
    // window matters.
    const Target target{button, rect.Intersection(sight.window)};
    // Comparing with earlier targets alone tests each pair once.
    for (const Target& earlier : targets) {
      if (Collide(earlier, target)) problems.push_back(earlier.control->FullName() + " overlaps " + button->FullName());
    }
    targets.push_back(target);
  });
  return problems;
}

void ForbidText(std::string text) {
  auto& texts = Service<Forbidden>().texts;
  // A repeated text would be reported twice for one label. The comparison is exact, so two
  // spellings that differ in case are both kept.
  if (std::ranges::find(texts, text) == texts.end()) texts.push_back(std::move(text));
}

}  // namespace engine::Inspection
