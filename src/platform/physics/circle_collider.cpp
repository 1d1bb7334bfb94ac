/*
 * Turns the radius and the node's scale into one circle shape.
 */
#include "platform/physics/circle_collider.h"

#include "platform/scene/fields.h"

namespace kerflop {

void CircleCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields.Add("radius", radius);
}

void CircleCollider::AppendShapes(const Transform& frame, std::vector<Shape>& shapes) const {
  // Mirroring must not make the radius negative: 0.5 at scale {-3, 2} gives 1.5.
  const Vec2 scale = glm::abs(frame.scale);
  shapes.push_back(Shape::Circle(frame.position, radius * std::max(scale.x, scale.y)));
}

}  // namespace kerflop
