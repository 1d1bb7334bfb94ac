#pragma once

#include "platform/application.h"

namespace kerflop {

/// Kerflop as the engine sees it. The game, the playtest driver, the benchmarks and the tests all launch this.
GameDefinition DefineGame();

}  // namespace kerflop
