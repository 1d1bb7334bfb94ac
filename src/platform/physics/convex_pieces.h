#pragma once

#include <vector>

#include "platform/physics/shape.h"

namespace kerflop {

/// Appends convex shapes that together fill `outline`, which may be concave and may run either way round. Of an outline
/// that crosses itself, only a part is filled.
void AppendConvexPieces(std::vector<Vec2> outline, std::vector<Shape>& shapes);

}  // namespace kerflop
