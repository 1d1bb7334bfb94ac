#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/core/math.h"

namespace kerflop {

/// The corner of a spike would otherwise reach arbitrarily far.
inline constexpr float kLongestMitre = 3;

/// An edge of a mesh that only one triangle has.
struct OutlineEdge {
  struct End {
    Vec2 position;
    Vec2 facing;  ///< Outwards; shared with the next edge where the outline only bends gently.
    Vec2 mitre;   ///< Moving along this takes the corner one unit in from both of its edges.
    float room;   ///< How many such units it can move before it is halfway across the mesh.
  };

  std::array<End, 2> ends;
};

/// The triangles may wind either way.
std::vector<OutlineEdge> TraceOutline(std::span<const Vec2> vertices, std::span<const int> triangles);

}  // namespace kerflop
