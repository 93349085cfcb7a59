/*
 * Checks the window without a display: SDL's dummy video driver is set before the first window is
 * made. Events are pushed to SDL and handled by Step, or given straight to InputEvents, and the
 * tests then look at the engine's ticks, state and touches.
 */
#include "engine/platform/window.h"

#include <SDL_events.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/error.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/platform/input_events.h"
#include "engine/time/time.h"

namespace engine {
namespace {

class OpenWindow : public testing::Test {
 protected:
  static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "dummy", 1); }

  // Declared before the window, which refers to it, and so destroyed after it.
  Engine engine;
  Window window{engine, {.title = "Test", .icon = Picture::SoftDot(), .size = {320, 200}}};
};

TEST_F(OpenWindow, RunsATickAFrameAtItsOwnSize) {
  EXPECT_EQ(engine.ScreenSize(), Vec2(320, 200));
  for (int i = 0; i < 10; ++i) window.Step();
  EXPECT_GE(Time::TickCount(), 9);
}

TEST_F(OpenWindow, StandsStillWhileMinimisedAndEndsWhenClosed) {
  const auto send = [&](SDL_Event event) {
    SDL_PushEvent(&event);
    window.Step();
  };
  send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}});
  EXPECT_TRUE(engine.IsInBackground());
  EXPECT_EQ(Time::TickCount(), 0);
  send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_RESTORED}});
  // The step that handles the restoring also ticks, while the one that minimised did not.
  EXPECT_EQ(Time::TickCount(), 1);
  send({.type = SDL_QUIT});
  EXPECT_TRUE(engine.IsQuitRequested());
}

TEST_F(OpenWindow, MouseAndFingersBecomeSeparateTouchesInPixels) {
  InputEvents events;
  const auto report = [&](SDL_Event event) { events.Report(event, {100, 100}, {200, 200}); };
  report({.motion = {.type = SDL_MOUSEMOTION, .x = 5, .y = 5}});
  report({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = 10, .y = 20}});
  report({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 0, .x = 0.5f, .y = 0.25f}});
  report({.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.sym = SDLK_j}}});
  engine.Tick();
  const auto touches = Input::Touches();
  ASSERT_EQ(touches.size(), 2U);
  // Measured from the middle of the mouse's pixel: 10.5 and 20.5 double to 21 and 41, and y is
  // turned upwards, 200 - 41 = 159.
  EXPECT_LT(Distance(touches[0].position, {21, 159}), 0.01f);
  EXPECT_EQ(touches[1].position, Vec2(100, 150));
  // The finger's id of 0 must not collide with the mouse's.
  EXPECT_NE(touches[0].finger, touches[1].finger);
  EXPECT_TRUE(Input::IsHeld(KeyCode::J));
}

TEST(Window, SizeOptionIsChecked) {
  EXPECT_EQ(ParseScreenSize("1920x1080"), Vec2(1920, 1080));
  for (const char* bad : {"", "1280", "x720", "1280x720x", "0x0", "-800x600", "99999999999x600"}) {
    EXPECT_THROW(ParseScreenSize(bad), InputError) << bad;
  }
}

}  // namespace
}  // namespace engine
