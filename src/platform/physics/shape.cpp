/*
 * Measures and tests one convex piece. Circles go by centre and radius, polygons by a walk along
 * their edges. The walks rely on counter-clockwise corners, where a point on the inner side of an
 * edge gives a positive cross product.
 */
#include "platform/physics/shape.h"

#include <limits>

namespace kerflop {
namespace {

constexpr float kSmallestLength = 1e-3f;
constexpr float kSmallestArea = 1e-5f;
constexpr float kFarthest = 1e5f;

// A push within about six degrees of a true normal is as good as that normal.
constexpr float kSlackSine = 0.1f;
constexpr float kSlackCosine = 0.995f;

bool IsInReach(Vec2 point) { return std::abs(point.x) < kFarthest && std::abs(point.y) < kFarthest; }

}  // namespace

Shape Shape::Box(Vec2 center, Vec2 halfWidth, Vec2 halfHeight) {
  // Half-sides from a mirrored frame would run clockwise. Negating one of them restores the order
  // and leaves the same rectangle.
  if (Cross(halfWidth, halfHeight) < 0) halfHeight = -halfHeight;
  return {.corners = {{{center - halfWidth - halfHeight},
                       {center + halfWidth - halfHeight},
                       {center + halfWidth + halfHeight},
                       {center - halfWidth + halfHeight}}},
          .cornerCount = 4};
}

bool Shape::IsSound() const {
  if (IsCircle()) return IsInReach(center) && radius >= kSmallestLength && radius < kFarthest;

  const Vec2 origin = corners[0].point;
  float area = 0;
  float perimeter = 0;
  for (int i = 0; i < cornerCount; ++i) {
    const Vec2 point = corners[i].point;
    const Vec2 next = corners[(i + 1) % cornerCount].point;
    if (!IsInReach(point) || Distance(point, next) < kSmallestLength) return false;
    // Taken from a corner instead of the world's origin, so that a small piece far out does not
    // lose its area to rounding.
    area += Cross(point - origin, next - origin) / 2;
    perimeter += Distance(point, next);
  }
  // Close to the width of a long strip: 10 by 0.01 has area 0.1 and perimeter 20.02, which gives
  // nearly 0.01.
  const float thickness = 2 * area / perimeter;
  return area >= kSmallestArea && thickness >= kSmallestLength / 2;
}

Rect Shape::Bounds() const {
  if (IsCircle()) return Rect::Around(center, Vec2(2 * radius));
  Rect bounds{corners[0].point, corners[0].point};
  for (const Corner& corner : Corners()) bounds = bounds.Including(corner.point);
  return bounds;
}

Vec2 Shape::ClosestPoint(Vec2 point) const {
  if (IsCircle()) return Distance(point, center) <= radius ? point : center + Normalized(point - center) * radius;

  Vec2 closest = point;
  float least = std::numeric_limits<float>::infinity();
  for (int i = 0; i < cornerCount; ++i) {
    const Vec2 from = corners[i].point;
    const Vec2 edge = corners[(i + 1) % cornerCount].point - from;
    // Edges that have the point on their inner side are skipped. When that is all of them, the
    // point is inside and comes back unchanged.
    if (Cross(edge, point - from) >= 0) continue;
    const Vec2 onEdge = from + edge * Clamp01(Dot(point - from, edge) / Dot(edge, edge));
    if (const float distance = Distance(point, onEdge); distance < least) {
      least = distance;
      closest = onEdge;
    }
  }
  return closest;
}

bool Shape::IsHiddenSide(Vec2 normal) const {
  if (!hasSeams) return false;
  // The corner farthest along the push, with its neighbours on the whole outline, so a seam
  // between pieces does not count as an edge.
  const auto [point, before, after] =
      std::ranges::max(Corners(), {}, [&](const Corner& corner) { return Dot(corner.point, normal); });

  const bool fromAnEdge = Dot(normal, OutwardNormal(before, point)) > kSlackCosine ||
                          Dot(normal, OutwardNormal(point, after)) > kSlackCosine;
  // Neither outline edge may lead noticeably along the push. At a square corner a diagonal push
  // gives about -0.7 for both and passes.
  const bool fromTheTip =
      Dot(normal, Normalized(before - point)) < kSlackSine && Dot(normal, Normalized(after - point)) < kSlackSine;
  return !fromAnEdge && !fromTheTip;
}

}  // namespace kerflop
