#pragma once

#include "app/GameHost.h"

#include <functional>

// What the main functions of the game and the test driver share; nothing else includes this.

namespace CLI {
class App;
} // namespace CLI

namespace VORN::Tarnox {

/// --data-dir, --size, --offline, --server and --open.
void AddHostOptions(CLI::App& app, GameHost::Options& options);

/// Parses the command line and calls `run`. Gives the exit status: 2 for a bad option and 1 for any other error,
/// each with one line on standard error.
int RunProgram(CLI::App& app, int argc, char** argv, const std::function<void()>& run);

} // namespace VORN::Tarnox
