#include "app/game.h"

namespace kerflop {

GameDefinition DefineGame() { return {.firstScene = "Workshop"}; }

}  // namespace kerflop
