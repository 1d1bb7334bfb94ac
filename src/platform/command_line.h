#pragma once

#include <functional>
#include <string>

#include "platform/core/launch.h"

namespace kerflop {

/// What a program was asked to do.
struct CommandLine {
  LaunchOptions options;
  std::string script;  ///< For the playtest driver.
  std::string scene;   ///< Likewise: the one to begin with, if not the usual.
};

enum class Program { Game, Playtest };

/// The frame of a `main`: reads the flags and gives `run`'s exit status. A bad flag, or anything thrown, is one line in
/// the log and a status that is not 0.
int RunProgram(Program program, int argc, const char* const* argv, const std::function<int(CommandLine)>& run);

}  // namespace kerflop
