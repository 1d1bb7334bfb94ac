#pragma once

#include "platform/scene/node.h"

namespace kerflop {

/// Terrain may carry it; it has no effect in the game.
class StaticMapVisualizer : public Component {};

}  // namespace kerflop
