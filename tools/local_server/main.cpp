// local-server: the game's server roles on loopback, until it is stopped (Ctrl+C or a TERM signal).
#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include <csignal>
#include <fstream>

#include "app/game.h"
#include "engine/core/error.h"
#include "engine/services/files.h"
#include "tools/local_server/local_server.h"

namespace brawlora::local_server {
namespace {

/// The player's own settings, with this server's over them. Written whole under another name first, so that a reader
/// never sees half of it.
void WriteSettings(const std::string& file, const std::string& baseFile, const Json& served) {
  Json settings = Json::Object();
  if (!baseFile.empty()) {
    const std::optional<std::string> text = ReadFile(baseFile);
    const std::optional<Json> base = text ? Json::Parse(*text) : std::nullopt;
    if (!base || !base->IsObject()) throw InputError(baseFile + ": these settings are not a JSON object");
    settings = *base;
  }
  for (const auto& [key, value] : served.Entries()) settings.Set(key, value);
  const std::string partial = file + ".partial";
  std::ofstream(partial) << settings.Dump() << '\n';
  // They hold the access key.
  std::filesystem::permissions(partial, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  std::filesystem::rename(partial, file);
}

int Main(int argc, char** argv) {
  ServerOptions options{.dataFolder = "local-server-data"};
  std::string settingsFile;
  std::string baseFile;
  std::string application = kApplicationIdentifier;

  CLI::App cli("Serves the game's server roles on 127.0.0.1 until it is stopped.", "local-server");
  cli.add_option("--port", options.port, "The port; 0 takes a free one")->capture_default_str();
  cli.add_option("--data", options.dataFolder, "Where its keys and records are kept")
      ->type_name("DIR")
      ->capture_default_str();
  cli.add_option("--print-settings", settingsFile, "Writes the game's settings for this server, once it listens")
      ->type_name("FILE");
  cli.add_option("--with-settings", baseFile, "With --print-settings: settings of the player's to keep beside them")
      ->type_name("FILE")
      ->check(CLI::ExistingFile);
  cli.add_option("--application", application, "The game's application identifier, for the logger's address")
      ->capture_default_str();
  cli.add_option("--remote", options.remote, "Overrides a value of the served configuration")
      ->type_name("KEY=VALUE")
      ->allow_extra_args(false);
  cli.add_option("--sample-players", options.samplePlayers, "Made-up players to rank on the boards")
      ->type_name("N")
      ->check(CLI::Range(0, 10000));
  CLI11_PARSE(cli, argc, argv);

  // The signals are taken here, before the server's threads start, so that only this thread receives them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  try {
    LocalServer server(options);
    if (!settingsFile.empty()) WriteSettings(settingsFile, baseFile, server.Settings(application));
    fmt::print(stderr, "local-server: serving {} from {}\n", server.Base(), options.dataFolder.string());
    int signal = 0;
    sigwait(&stopSignals, &signal);
    fmt::print(stderr, "local-server: stopped\n");
  } catch (const std::exception& error) {
    fmt::print(stderr, "local-server: {}\n", error.what());
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace brawlora::local_server

// What `Main` does not catch is a fault in the server's own code, which is meant to end it loudly.
// NOLINTNEXTLINE(bugprone-exception-escape)
int main(int argc, char** argv) { return brawlora::local_server::Main(argc, argv); }
