#pragma once

#include <array>
#include <span>

#include "platform/core/transform.h"

namespace kerflop {

/// One convex piece of a collider: a circle, or a polygon with its corners counter-clockwise.
struct Shape {
  static constexpr int kMaxCorners = 8;

  /// With its neighbours on the collider's whole outline, which may belong to other pieces.
  struct Corner {
    Vec2 point;
    Vec2 before;
    Vec2 after;
  };

  static Shape Circle(Vec2 center, float radius) { return {.center = center, .radius = radius}; }

  /// A rectangle whose sides are twice `halfWidth` and `halfHeight`, which stand at right angles.
  static Shape Box(Vec2 center, Vec2 halfWidth, Vec2 halfHeight);

  bool IsCircle() const { return cornerCount == 0; }
  std::span<const Corner> Corners() const { return std::span(corners).first(cornerCount); }

  /// False when it is too small, too thin or too far out to be simulated.
  bool IsSound() const;

  Rect Bounds() const;

  /// `point` itself when it is inside.
  Vec2 ClosestPoint(Vec2 point) const;

  /// Whether a push in that direction would come from a side that another piece hides.
  bool IsHiddenSide(Vec2 normal) const;

  Vec2 center;
  float radius = 0;
  std::array<Corner, kMaxCorners> corners;
  int cornerCount = 0;
  bool hasSeams = false;
};

/// Of an edge of a counter-clockwise outline.
inline Vec2 OutwardNormal(Vec2 from, Vec2 to) { return -Perpendicular(Normalized(to - from)); }

}  // namespace kerflop
