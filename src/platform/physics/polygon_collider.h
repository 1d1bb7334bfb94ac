#pragma once

#include "platform/physics/collider.h"

namespace kerflop {

/// The inside of an outline, which may be concave and may run either way round. With no area it is nothing.
class PolygonCollider : public Collider {
 public:
  const std::vector<Vec2>& Points() const { return points; }
  void SetPoints(std::vector<Vec2> value) { Change(points, std::move(value)); }

  void Describe(Fields& fields) override;

 private:
  void AppendShapes(const Transform& frame, std::vector<Shape>& shapes) const override;

  std::vector<Vec2> points;
};

}  // namespace kerflop
