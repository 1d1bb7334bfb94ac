/*
 * Carries a copy of the outline through `frame` and hands it over to be cut into convex pieces, so
 * the stored points stay as they were.
 */
#include "platform/physics/polygon_collider.h"

#include "platform/physics/convex_pieces.h"
#include "platform/scene/fields.h"

namespace kerflop {

void PolygonCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields.Add("points", points);
}

void PolygonCollider::AppendShapes(const Transform& frame, std::vector<Shape>& shapes) const {
  std::vector<Vec2> outline = points;
  for (Vec2& point : outline) point = frame.PointToWorld(point);
  AppendConvexPieces(std::move(outline), shapes);
}

}  // namespace kerflop
