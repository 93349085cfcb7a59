// An engine with a canvas, and fingers that are placed in design units from the centre of the screen.
#pragma once

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/ui/inspection.h"
#include "engine/ui/widgets.h"

namespace engine {

class UiTest : public testing::Test {
 protected:
  using Phase = Touch::Phase;
  using Names = std::vector<std::string>;

  /// A button that notes its clicks in `events`.
  View Pad(const std::string& name, Vec2 size = {100, 100}) {
    return View(name).Size(size.x, size.y).OnClick({name, [=, this] { events.push_back(name); }});
  }

  void Finger(int finger, Phase phase, Vec2 point) {
    Input::ReportTouch({finger, phase, canvas.Get<Canvas>()->ToPixels() * point});
    engine.Tick();
  }

  void Tap(Vec2 point) {
    Finger(0, Phase::Began, point);
    Finger(0, Phase::Ended, point);
  }

  void Type(KeyCode key) {
    for (const bool down : {true, false}) {
      Input::ReportKey(key, down);
      engine.Tick();
    }
  }

  Widget& Named(std::string_view name) { return Widget::Of(*canvas.Find(name)); }

  Engine engine{{.screenSize = {1920, 1080}}};
  GameObject& canvas = Canvas::Create().Owner();
  Names events;
};

}  // namespace engine
