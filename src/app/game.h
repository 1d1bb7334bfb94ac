#pragma once

#include <string>

#include "ads/local_ad_service.h"
#include "platform/application.h"
#include "platform/command_line.h"

namespace kerflop {

/// What a launch of the game may be told beyond what the engine reads.
struct GameOptions {
  AdInventory ads = AdInventory::Rewarded;  ///< Rewarded ads unlock parts of the game, so they are there by default.
};

/// Kerflop as the engine sees it. The game, the playtest driver, the benchmarks and the tests all launch this.
GameDefinition DefineGame(const GameOptions& options = {});

/// The command line that the game's programs share: its version, and `--ads`, which sets `options`.
ProgramInfo GameProgram(std::string description, GameOptions& options);

}  // namespace kerflop
