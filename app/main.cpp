#include <cstdlib>
#include <random>

#include "app/command_line.h"
#include "app/game.h"
#include "engine/engine.h"
#include "engine/platform/window.h"

namespace brawlora {
namespace {

namespace fs = std::filesystem;

/// The game's folder under the base folder that `variable` names, or else under its usual place in the home folder.
fs::path UserFolder(const char* variable, const fs::path& usualPlace) {
  const char* base = std::getenv(variable);
  if (base && fs::path(base).is_absolute()) return fs::path(base) / "brawlora";
  const char* home = std::getenv("HOME");
  return fs::path(home ? home : ".") / usualPlace / "brawlora";
}

/// Empty when the player has made none.
fs::path DefaultSettingsFile() {
  const fs::path file = UserFolder("XDG_CONFIG_HOME", ".config") / "settings.json";
  std::error_code unreadable;
  return fs::exists(file, unreadable) ? file : fs::path();
}

int Main(int argc, char** argv) {
  std::string data = UserFolder("XDG_DATA_HOME", ".local/share");
  std::string settings = DefaultSettingsFile();
  std::string size = "1280x720";
  bool fullscreen = false;

  CLI::App options("A stick-figure fighting game.", "brawlora");
  options.add_option("--data", data, "Where progress is saved")->type_name("DIR")->capture_default_str();
  options.add_option("--settings", settings, "Server addresses and keys, as JSON")->type_name("FILE");
  options.add_option("--size", size, "The window's size in pixels")->type_name("WxH")->capture_default_str();
  options.add_flag("--fullscreen", fullscreen, "Fill the screen");
  options.set_version_flag("--version", fmt::format("{} {}", kGameTitle, kGameVersion));

  return RunProgram(options, argc, argv, [&] {
    if (data.empty()) throw InputError("--data: the folder's name is empty");
    const Vec2 pixels = ParseScreenSize(size);
    Engine run({.dataFolder = data,
                .settingsFile = settings,
                .seed = std::random_device()(),
                .screenSize = pixels,
                .simulatedStart = std::nullopt});
    Window window(run, {std::string(kGameTitle), Picture("window_icon"), pixels, fullscreen});
    StartGame();
    window.Run();
    return EXIT_SUCCESS;
  });
}

}  // namespace
}  // namespace brawlora

// What `RunProgram` does not catch is a fault in the game's own code, which is meant to end it loudly.
// NOLINTNEXTLINE(bugprone-exception-escape)
int main(int argc, char** argv) { return brawlora::Main(argc, argv); }
