/*
 * Keeps a box's full width and height; a new size marks the proxy stale, so its fixtures are
 * rebuilt at the next sync.
 */
#pragma once

#include "platform/physics/collider.h"

namespace kerflop {

/// A rectangle around the offset.
class BoxCollider : public Collider {
 public:
  Vec2 Size() const { return size; }
  void SetSize(Vec2 value) { Change(size, value); }

  void Describe(Fields& fields) override;

 private:
  void AppendShapes(const Transform& frame, std::vector<Shape>& shapes) const override;

  Vec2 size{1, 1};
};

}  // namespace kerflop
