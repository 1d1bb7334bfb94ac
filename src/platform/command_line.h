#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/launch.h"

namespace kerflop {

/// A flag that a program adds to those that the engine reads for every program (`--data`, `--content`, `--size`,
/// `--verbose`, `--version`, `--help`).
struct ProgramFlag {
  std::string name;  ///< `--name`, or a bare NAME for the text that follows the flags.
  std::string help;
  std::string valueName;             ///< Empty for a switch, which takes no value.
  std::vector<std::string> choices;  ///< When given, the only values accepted.
  bool required = false;
  /// Gets the value ("" for a switch), and may set the launch's options by it. Throws `std::invalid_argument`, with
  /// what was expected as its message, to refuse the value.
  std::function<void(const std::string& value, LaunchOptions& options)> take;
};

/// What a program tells the command line about itself.
struct ProgramInfo {
  std::string description;  ///< The first line of `--help`.
  std::string version;      ///< What `--version` prints.
  LaunchOptions defaults;   ///< Before the flags change them.
  /// Without `--data`, progress is kept in this folder under the player's data folder; left empty, `--data` is up to
  /// the program.
  std::string dataFolderName;
  std::vector<ProgramFlag> flags;
};

/// The frame of a `main`: reads the flags and gives `run`'s exit status. A bad flag, or anything thrown, is one line in
/// the log and a status that is not 0. What a program that opens a window throws is shown in a box too, since a player
/// who started it from a menu sees no log.
int RunProgram(const ProgramInfo& program, int argc, const char* const* argv,
               const std::function<int(LaunchOptions)>& run);

}  // namespace kerflop
