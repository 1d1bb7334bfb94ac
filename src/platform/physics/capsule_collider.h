#pragma once

#include "platform/physics/collider.h"

namespace kerflop {

/// A rectangle around the offset with its two shorter sides rounded off.
class CapsuleCollider : public Collider {
 public:
  Vec2 Size() const { return size; }
  void SetSize(Vec2 value) { Change(size, value); }

  void Describe(Fields& fields) override;

 private:
  void AppendShapes(const Transform& frame, std::vector<Shape>& shapes) const override;

  Vec2 size{0.5f, 1};
};

}  // namespace kerflop
