/*
 * Runs the engine in an SDL window. `Window` passes its work to `Shell`, whose `Step` handles the
 * waiting events, follows the window's size, advances the engine by the time elapsed, draws,
 * presents and then sleeps until the next frame is due. In the background it neither advances nor
 * draws, but waits for events and forgets its clock, so that the time away is not made up later.
 * `Run` repeats the step until the engine is asked to quit. `ParseScreenSize` reads a window size
 * given as text.
 */
#include "engine/platform/window.h"

#include <SDL.h>
#include <fmt/core.h>

#include <charconv>
#include <chrono>
#include <thread>

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/draw/render/picture_source.h"
#include "engine/draw/render/renderer.h"
#include "engine/draw/render/sdl_surface.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/platform/display.h"
#include "engine/platform/input_events.h"
#include "engine/time/time.h"

namespace engine {
namespace {

using Steady = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

constexpr int kLeastWidth = 320;
constexpr int kLeastHeight = 180;
constexpr int kLargestSide = 8192;
constexpr int kIconSide = 128;
constexpr int kBackgroundWaitMilliseconds = 250;
constexpr Duration kFrame(1.0 / Time::kTicksPerSecond);
/// A frame that ends within this of its time counts as on time. Else the jitter of a 60 Hz display would give now two
/// ticks and now none.
constexpr Duration kJitter = kFrame / 4;

/// Keeps the video system up for as long as it lives.
class Video {
 public:
  Video() {
    // SDL would otherwise also send mouse events for each touch, and one tap would arrive as two
    // fingers.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw InputError(fmt::format("no display: {}", SDL_GetError()));
    // The library falls back on a driver that shows nothing, which would look like a hang unless it was asked for.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
      // The destructor does not run when a constructor throws, so the video system is shut down by
      // hand.
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      throw InputError("no display: neither DISPLAY nor WAYLAND_DISPLAY names one that answers");
    }
  }
  Video(const Video&) = delete;
  Video& operator=(const Video&) = delete;
  ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

using WindowPtr = std::unique_ptr<SDL_Window, void (*)(SDL_Window*)>;

WindowPtr OpenWindow(const WindowOptions& options) {
  // Hidden until `Shell` has a display and a renderer for it, so no empty window shows while they
  // are set up.
  const Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                       (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  WindowPtr window(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    int(options.size.x), int(options.size.y), flags),
                   SDL_DestroyWindow);
  if (!window) throw InputError(fmt::format("cannot open a window: {}", SDL_GetError()));
  SDL_SetWindowMinimumSize(window.get(), kLeastWidth, kLeastHeight);
  if (!options.icon.IsEmpty()) {
    const Bitmap icon = RasterisePicture(options.icon, kIconSide, kIconSide);
    // SDL keeps its own copy of the icon, so both the surface and the bitmap may go at the end of
    // this block.
    SDL_SetWindowIcon(window.get(), SurfaceOver(icon).get());
  }
  return window;
}

bool TogglesFullscreen(const SDL_Event& event) {
  // A held key would otherwise flip the window to and fro with each repeat.
  if (event.type != SDL_KEYDOWN || event.key.repeat) return false;
  const SDL_Keysym& key = event.key.keysym;
  return key.sym == SDLK_F11 || (key.sym == SDLK_RETURN && (key.mod & KMOD_ALT));
}

}  // namespace

class Window::Shell {
 public:
  Shell(Engine& engine, const WindowOptions& options)
      : engine_(engine),
        window_(OpenWindow(options)),
        display_(Display::Open(*window_)),
        renderer_(display_->Device(), Pace::Live) {
    SDL_ShowWindow(window_.get());
    FollowSize();
  }

  void Step() {
    // The null leaves the event in the queue for the loop below. The wait keeps a hidden window
    // from spinning, and its limit lets the loop look at the engine's state again even when no
    // event comes.
    if (engine_.IsInBackground()) SDL_WaitEventTimeout(nullptr, kBackgroundWaitMilliseconds);
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    if (engine_.IsInBackground() || engine_.IsQuitRequested()) {
      accounted_.reset();
      return;
    }
    FollowSize();
    engine_.Advance(TakeElapsed().count());
    renderer_.DrawScene();
    display_->Present();
    ++framesShown_;
    // Nothing changes between ticks, so a faster display, or one that does not wait, is given no more frames.
    std::this_thread::sleep_until(*accounted_ + kFrame);
  }

  bool IsClosing() const { return engine_.IsQuitRequested(); }
  int FramesShown() const { return framesShown_; }

 private:
  Duration TakeElapsed() {
    const Moment now = Steady::now();
    // The first frame, and the first one back from the background, counts as exactly one frame of
    // time.
    if (!accounted_) accounted_ = now - kFrame;
    const Duration elapsed = now - *accounted_;
    // At 60 ticks a second a frame is 16.67 ms and the tolerance 4.17 ms: 15 ms elapsed counts as
    // 16.67, while 25 ms counts as 25. The clock moves on by what was taken and not to `now`, so
    // the 1.67 ms too much comes off the next frame and no drift builds up.
    const Duration taken = std::chrono::abs(elapsed - kFrame) < kJitter ? kFrame : elapsed;
    *accounted_ += taken;
    return taken;
  }

  void FollowSize() {
    const Vec2 size = display_->Size();
    // A size of zero means that there is no surface or the query failed; the engine then keeps its
    // last size.
    if (size.x > 0 && size.y > 0) engine_.SetScreenSize(size);
  }

  void Handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
      engine_.RequestQuit();
    } else if (event.type == SDL_WINDOWEVENT) {
      HandleWindowEvent(event.window.event);
    } else if (TogglesFullscreen(event)) {
      // The flag for desktop fullscreen contains this bit, so the test holds for both kinds of
      // fullscreen. The key press ends here and does not reach the game.
      const bool full = SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN;
      SDL_SetWindowFullscreen(window_.get(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    } else {
      int width = 0;
      int height = 0;
      // Mouse events come in window units, which on a dense display are fewer than the pixels of
      // the engine's screen size, so both sizes are passed on.
      SDL_GetWindowSize(window_.get(), &width, &height);
      input_.Report(event, Vec2(width, height), engine_.ScreenSize());
    }
  }

  void HandleWindowEvent(int kind) {
    const bool left = kind == SDL_WINDOWEVENT_MINIMIZED;
    const bool returned =
        kind == SDL_WINDOWEVENT_RESTORED || kind == SDL_WINDOWEVENT_MAXIMIZED || kind == SDL_WINDOWEVENT_FOCUS_GAINED;
    // Key and button releases go elsewhere once the focus is lost, so what is held would stay
    // held. Losing the focus alone does not stop the game.
    if (left || kind == SDL_WINDOWEVENT_FOCUS_LOST) input_.ReleaseAll();
    if (left || kind == SDL_WINDOWEVENT_LEAVE) Input::ReportPointer(std::nullopt);
    // In the background only a return counts, and `left` is then false; otherwise only minimising
    // counts, and it is true. So `left` is the right value to pass in both cases.
    if (engine_.IsInBackground() ? returned : left) engine_.SetInBackground(left);
  }

  using Moment = std::chrono::time_point<Steady, Duration>;

  Engine& engine_;
  // The order of these members matters: each needs those above it, and they are destroyed from the
  // bottom up. The renderer goes before its display, the display before its window, and the video
  // system shuts down last.
  Video video_;
  WindowPtr window_;
  std::unique_ptr<Display> display_;
  Renderer renderer_;
  InputEvents input_;
  /// The moment up to which the engine has been advanced. Absent before the first frame and in the background.
  std::optional<Moment> accounted_;
  int framesShown_ = 0;
};

Window::Window(Engine& engine, const WindowOptions& options) : shell_(std::make_unique<Shell>(engine, options)) {}
Window::~Window() = default;

void Window::Run() {
  const auto began = std::chrono::steady_clock::now();
  while (!shell_->IsClosing()) Step();
  // For a look at the frame rate that the machine holds.
  const std::chrono::duration<double> open = std::chrono::steady_clock::now() - began;
  Log::Info("The window showed {} frames in {:.1f} s", FramesShown(), open.count());
}

void Window::Step() { shell_->Step(); }
int Window::FramesShown() const { return shell_->FramesShown(); }

Vec2 ParseScreenSize(std::string_view text) {
  const auto side = [](std::string_view digits, int least) {
    int value = 0;
    const char* const begin = digits.data();
    const char* const end = begin + digits.size();
    // The digits must fill the whole text, so "720x2" fails. Empty or overflowing input leaves
    // `value` at 0, below the least side, and so ends as 0 like any other bad side.
    return std::from_chars(begin, end, value).ptr == end && value >= least && value <= kLargestSide ? value : 0;
  };
  // "1280x720" splits at index 4 into 1280 and 720. Without a small "x", or with a bad side,
  // control falls through to the error.
  if (const std::size_t cross = text.find('x'); cross != text.npos) {
    const Vec2 size(side(text.substr(0, cross), kLeastWidth), side(text.substr(cross + 1), kLeastHeight));
    if (size.x > 0 && size.y > 0) return size;
  }
  throw InputError(fmt::format("--size {}: expected WxH, from {}x{} to {}x{}", text, kLeastWidth, kLeastHeight,
                               kLargestSide, kLargestSide));
}

}  // namespace engine
