#pragma once

#include "platform/core/math.h"

namespace kerflop {

/// Where something stands in the plane: scaled first, then turned, then moved. It never shears.
struct Transform {
  Vec2 position;
  float z = 0;
  float rotation = 0;
  Vec2 scale{1, 1};
  Vec2 right = kRight;  ///< Always `DirectionOf(rotation)`.

  Vec2 Up() const { return Perpendicular(right); }
  bool IsMirrored() const { return (scale.x < 0) != (scale.y < 0); }

  Vec2 VectorToWorld(Vec2 local) const { return right * (local.x * scale.x) + Up() * (local.y * scale.y); }
  Vec2 PointToWorld(Vec2 local) const { return position + VectorToWorld(local); }

  /// An axis scaled to nothing gives 0.
  Vec2 PointToLocal(Vec2 world) const {
    const Vec2 offset = world - position;
    return {scale.x != 0 ? Dot(offset, right) / scale.x : 0, scale.y != 0 ? Dot(offset, Up()) / scale.y : 0};
  }

  Rect BoundsToWorld(const Rect& local) const {
    const Vec2 size = local.Size() * scale;
    return Rect::Around(PointToWorld(local.Center()), glm::abs(right * size.x) + glm::abs(Up() * size.y));
  }
};

}  // namespace kerflop
