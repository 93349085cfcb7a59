// The game's window and its loop: it reports input to the engine, advances it by the time that has passed, and shows
// the scene. The mouse is a finger. F11 and Alt+Return switch to the full screen and back.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/draw/picture.h"

namespace engine {

class Engine;

struct WindowOptions {
  std::string title;
  Picture icon{};
  Vec2 size{1280, 720};
  bool fullscreen = false;
};

/// Reads a size as an option gives it, "1280x720". Throws `InputError` for anything else, or an absurd size.
Vec2 ParseScreenSize(std::string_view text);

class Window {
 public:
  /// Sets the engine's screen size, so open it before the first scene is loaded, and close it before the engine ends.
  /// Throws `InputError` when there is no display.
  Window(Engine& engine, const WindowOptions& options);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  /// Until the window is closed or the engine is asked to quit.
  void Run();
  /// One turn of that loop, with its sleep.
  void Step();
  int FramesShown() const;

 private:
  class Shell;
  std::unique_ptr<Shell> shell_;
};

}  // namespace engine
