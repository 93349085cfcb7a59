// How the game and its tools read their options and end on bad input. Only for a program's `main.cpp`.
#pragma once

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <functional>

#include "engine/core/error.h"

namespace brawlora {

constexpr int kBadInputStatus = 2;

/// Reads the options and returns what `program` does. A bad option or an `InputError` prints one line instead.
inline int RunProgram(CLI::App& options, int argc, char** argv, const std::function<int()>& program) {
  const auto refuse = [&](const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", options.get_name(), error.what());
    return kBadInputStatus;
  };
  try {
    options.parse(argc, argv);
    return program();
  } catch (const CLI::Success& answered) {
    return options.exit(answered);
  } catch (const CLI::ParseError& error) {
    return refuse(error);
  } catch (const engine::InputError& error) {
    return refuse(error);
  }
}

}  // namespace brawlora
