/*
 * Builds the Box2D circle or polygon for a Shape, bounding its numbers on the way.
 */
#include "platform/physics/box2d_bridge.h"

namespace kerflop {

// The corner loop writes into Box2D's fixed-size arrays without checking.
static_assert(Shape::kMaxCorners <= b2_maxPolygonVertices);

Box2DShape::Box2DShape(const Shape& shape) : isCircle(shape.IsCircle()) {
  if (isCircle) {
    circle.m_p = ToBox2D(shape.center);
    circle.m_radius = Bounded(shape.radius);
    return;
  }
  // Filled in by hand: b2PolygonShape::Set welds close corners, and aborts if too few are left.
  polygon.m_count = shape.cornerCount;
  polygon.m_centroid.SetZero();
  for (int i = 0; i < shape.cornerCount; ++i) {
    const Vec2 point = shape.corners[i].point;
    // Wraps round to close the outline: with four corners, corner 3 pairs with corner 0.
    const Vec2 next = shape.corners[(i + 1) % shape.cornerCount].point;
    polygon.m_vertices[i] = ToBox2D(point);
    polygon.m_normals[i] = ToBox2D(OutwardNormal(point, next));
    polygon.m_centroid += ToBox2D(point / static_cast<float>(shape.cornerCount));
  }
}

b2AABB Box2DShape::Bounds() const {
  b2AABB bounds;
  // Circles and polygons have a single child, index 0.
  Get().ComputeAABB(&bounds, kIdentity, 0);
  return bounds;
}

}  // namespace kerflop
