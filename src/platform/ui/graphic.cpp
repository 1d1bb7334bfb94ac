/*
 * Turns an easel's local measures into what the painter needs, and describes the fields that
 * graphics share.
 */
#include "platform/ui/graphic.h"

#include <array>

#include "platform/render/painter.h"
#include "platform/scene/fields.h"

namespace kerflop {

float Easel::PixelScale() const {
  // The larger axis decides, and a mirrored one counts by its size: a scale of (-2, 1) at 1.5
  // pixels per unit gives 3.
  return painter.PixelsPerUnit() * std::max(std::abs(transform.scale.x), std::abs(transform.scale.y));
}

void Easel::Fill(const Rect& part, Color color) const {
  const auto corner = [&](float x, float y) { return Vertex{transform.PointToWorld({x, y}), ToColor32(color * tint)}; };
  const std::array corners{corner(part.min.x, part.min.y), corner(part.max.x, part.min.y),
                           corner(part.max.x, part.max.y), corner(part.min.x, part.max.y)};
  painter.DrawTriangles(corners, std::array{0, 1, 2, 0, 2, 3});
}

void Graphic::Describe(Fields& fields) {
  fields.Add("color", color);
  fields.Add("blocksPointer", blocksPointer);
}

}  // namespace kerflop
