/*
 * Supplies a ribbon with its listed points; local ones go through the node's world transform at
 * every trace, and so follow it.
 */
#include "platform/render/effects/line_renderer.h"

#include "platform/scene/fields.h"

namespace kerflop {

void LineRenderer::Describe(Fields& fields) {
  Ribbon::Describe(fields);
  fields.Add("points", points);
  fields.Add("space", space);
}

void LineRenderer::Trace(std::vector<Vec2>& path) const {
  for (const Vec2& point : points)
    path.push_back(space == Space::World ? point : GetNode().World().PointToWorld(point));
}

}  // namespace kerflop
