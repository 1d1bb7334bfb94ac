#pragma once

#include "platform/physics/collider.h"

namespace kerflop {

/// A circle around the offset. Under an uneven scale it stays round, and takes the greater of the two.
class CircleCollider : public Collider {
 public:
  float Radius() const { return radius; }
  void SetRadius(float value) { Change(radius, value); }

  void Describe(Fields& fields) override;

 private:
  void AppendShapes(const Transform& frame, std::vector<Shape>& shapes) const override;

  float radius = 0.5f;
};

}  // namespace kerflop
