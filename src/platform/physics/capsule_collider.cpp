/*
 * Builds a capsule along its longer side from two end circles and a box between them, or from one
 * circle when both sides are equal.
 */
#include "platform/physics/capsule_collider.h"

#include "platform/physics/box2d_bridge.h"
#include "platform/scene/fields.h"

namespace kerflop {

void CapsuleCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields.Add("size", size);
}

void CapsuleCollider::AppendShapes(const Transform& frame, std::vector<Shape>& shapes) const {
  // Scaling comes before the radius is taken, which keeps the ends round: size {0.5, 1} at scale
  // {2, 1} gives half {0.5, 0.5}, a lone circle.
  const Vec2 half = glm::abs(size * frame.scale) / 2.0f;
  const float radius = std::min(half.x, half.y);
  const Vec2 axis = half.x > half.y ? frame.right : frame.Up();
  const Vec2 toEnd = axis * (std::max(half.x, half.y) - radius);

  shapes.push_back(Shape::Circle(frame.position + toEnd, radius));
  if (toEnd == Vec2()) return;
  shapes.push_back(Shape::Circle(frame.position - toEnd, radius));
  // Box2D wraps a polygon in a thin skin, which would stand proud of the round ends.
  const float halfWidth = std::max(radius - b2_polygonRadius, radius / 2);
  shapes.push_back(Shape::Box(frame.position, toEnd, Perpendicular(axis) * halfWidth));
}

}  // namespace kerflop
