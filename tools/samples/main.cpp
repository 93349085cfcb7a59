// samples NAME OUT.png [--size WxH] [--seconds S] [--clean], or samples NAME --window [--seconds S]
#include <chrono>

#include "app/command_line.h"
#include "engine/draw/screenshot.h"
#include "engine/engine.h"
#include "engine/platform/window.h"
#include "engine/scene/scene.h"
#include "engine/time/time.h"
#include "engine/ui/inspection.h"
#include "tools/samples/samples.h"

namespace brawlora::samples {
namespace {

using namespace engine;

// `seconds` is optional rather than a number with a default because no single value suits both a
// picture and a window. An empty `output` means that no picture is wanted.
struct Options {
  std::string name;
  std::string output;
  std::string size = "1280x720";
  std::optional<float> seconds;
  bool window = false;
  bool clean = false;
};

void ShowInWindow(Engine& engine, const Options& options) {
  Window window(engine, {.title = options.name, .icon = Picture("window_icon"), .size = engine.ScreenSize()});
  Scene::Load(options.name);
  // Timed from after the scene has loaded, so that loading doesn't lower the frame rate.
  const auto start = std::chrono::steady_clock::now();
  while (!engine.IsQuitRequested() && (!options.seconds || Time::RealElapsed() < *options.seconds)) window.Step();
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  fmt::print("{:.1f} frames a second\n", window.FramesShown() / took.count());
}

/// Returns the program's status: with `--clean`, a problem that inspection finds on the screen is a failure.
int Show(const Options& options) {
  // The parser can't demand an output, since a window does without one, so the check is made here,
  // before the engine starts.
  if (options.output.empty() && !options.window) throw InputError("name a PNG file to write, or pass --window");
  Engine engine({.screenSize = ParseScreenSize(options.size)});
  // `Scene::Load` goes by name, so the samples are registered first, under the same names that
  // `Main` lets through.
  for (const Sample& sample : All()) Scene::Register(std::string(sample.name), sample.build);
  if (options.window) {
    ShowInWindow(engine, options);
  } else {
    Scene::Load(options.name);
    engine.RunFor(options.seconds.value_or(1));
  }
  // With both a window and an output, the picture is taken after the window's loop has ended, so
  // it shows the scene as it was left.
  if (!options.output.empty()) Screenshot::Take().Save(options.output);
  // Inspection looks at the scene as it stands at the end of the run, so it has to come while
  // `engine` is still alive.
  const std::vector<std::string> problems = options.clean ? Inspection::Problems() : std::vector<std::string>();
  for (const std::string& problem : problems) fmt::print(stderr, "samples: {}: {}\n", options.name, problem);
  return problems.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

int Main(int argc, char** argv) {
  std::vector<std::string> names;
  for (const Sample& sample : All()) names.emplace_back(sample.name);

  Options options;
  CLI::App app("Draws a sample scene.", "samples");
  app.add_option("name", options.name, "The sample")->required()->check(CLI::IsMember(names));
  app.add_option("output", options.output, "The PNG file to write");
  app.add_option("--size", options.size, "WxH");
  app.add_option("--seconds", options.seconds, "How long it runs: 1 for a picture, until closed in a window");
  app.add_flag("--window", options.window, "Show it running, and print the frame rate");
  app.add_flag("--clean", options.clean,
               "Fail on text cut off or outside its box, a missing glyph or picture, and the like");
  // The options are still at their defaults here, so the lambda captures them by reference and
  // reads them when it runs.
  return RunProgram(app, argc, argv, [&] { return Show(options); });
}

}  // namespace
}  // namespace brawlora::samples

// What `RunProgram` does not catch is a fault in the program's own code, which is meant to end it loudly.
// NOLINTNEXTLINE(bugprone-exception-escape)
int main(int argc, char** argv) { return brawlora::samples::Main(argc, argv); }
