#include "platform/render/mesh_outline.h"

#include <limits>
#include <utility>

namespace kerflop {
namespace {

/// The cosine of the sharpest bend that still counts as part of a curve.
constexpr float kGentleBend = 0.8f;

/// The sine of an angle so small that it may be only a rounding error.
constexpr float kFlattest = 1e-5f;

/// A directed edge with the mesh on its left.
struct Side {
  Vec2 from;
  Vec2 to;

  Vec2 Inward() const { return Perpendicular(Normalized(to - from)); }
  bool operator==(const Side&) const = default;
};

/// Twice the area of the triangle that begins at `first`; negative when it runs clockwise.
float Winding(std::span<const Vec2> vertices, std::span<const int> triangles, std::size_t first) {
  const Vec2 a = vertices[triangles[first]];
  return Cross(vertices[triangles[first + 1]] - a, vertices[triangles[first + 2]] - a);
}

std::vector<Side> OuterSides(std::span<const Vec2> vertices, std::span<const int> triangles) {
  float overall = 0;
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) overall += Winding(vertices, triangles, i);

  std::vector<Side> sides;
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const Vec2 a = vertices[triangles[i]];
    Vec2 b = vertices[triangles[i + 1]];
    Vec2 c = vertices[triangles[i + 2]];
    // A triangle with no area has no winding of its own, and is taken to run like the rest.
    const float winding = Winding(vertices, triangles, i);
    const bool flat = std::abs(winding) <= kFlattest * Distance(a, b) * Distance(a, c);
    if ((flat ? overall : winding) < 0) std::swap(b, c);
    for (const Side& side : {Side{a, b}, Side{b, c}, Side{c, a}}) {
      const auto twin = std::ranges::find_if(sides, [&](const Side& s) {
        return s == side || s == Side{side.to, side.from};
      });
      if (twin != sides.end()) {
        sides.erase(twin);
      } else if (side.from != side.to) {
        sides.push_back(side);
      }
    }
  }
  return sides;
}

/// How many times `step` fits between a corner and the far side of the mesh.
float StepsAcross(std::span<const Side> sides, Vec2 corner, Vec2 step) {
  float nearest = std::numeric_limits<float>::max();
  for (const Side& side : sides) {
    const Vec2 along = side.to - side.from;
    const float crossing = Cross(step, along);
    if (crossing == 0 || side.from == corner || side.to == corner) continue;
    const float steps = Cross(side.from - corner, along) / crossing;
    const float share = Cross(side.from - corner, step) / crossing;
    constexpr float kOverhang = 1e-4f;  // A ray aimed exactly at another corner must not slip through it.
    if (steps > 0 && share >= -kOverhang && share <= 1 + kOverhang) nearest = std::min(nearest, steps);
  }
  return nearest;
}

OutlineEdge::End MakeEnd(std::span<const Side> sides, Vec2 corner, Vec2 inward, Vec2 neighbourInward) {
  const Vec2 between = Normalized(inward + neighbourInward);
  const Vec2 mitre = between / std::max(Dot(between, inward), 1 / kLongestMitre);
  const Vec2 facing = Dot(inward, neighbourInward) > kGentleBend ? -between : -inward;
  return {corner, facing, mitre, StepsAcross(sides, corner, mitre) / 2};
}

}  // namespace

std::vector<OutlineEdge> TraceOutline(std::span<const Vec2> vertices, std::span<const int> triangles) {
  const std::vector<Side> sides = OuterSides(vertices, triangles);
  std::vector<OutlineEdge> outline;
  for (const Side& side : sides) {
    const auto inwardOf = [&](auto neighbour) { return (neighbour != sides.end() ? *neighbour : side).Inward(); };
    const Vec2 before = inwardOf(std::ranges::find(sides, side.from, &Side::to));
    const Vec2 after = inwardOf(std::ranges::find(sides, side.to, &Side::from));
    outline.push_back(
        {{MakeEnd(sides, side.from, side.Inward(), before), MakeEnd(sides, side.to, side.Inward(), after)}});
  }
  return outline;
}

}  // namespace kerflop
