/*
 * Turns the collider's size into one box shape.
 */
#include "platform/physics/box_collider.h"

#include "platform/scene/fields.h"

namespace kerflop {

void BoxCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields.Add("size", size);
}

void BoxCollider::AppendShapes(const Transform& frame, std::vector<Shape>& shapes) const {
  // The box takes half extents: size {4, 2} sends {2, 0} and {0, 1} through the frame.
  shapes.push_back(
      Shape::Box(frame.position, frame.VectorToWorld({size.x / 2, 0}), frame.VectorToWorld({0, size.y / 2})));
}

}  // namespace kerflop
