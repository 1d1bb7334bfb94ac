#pragma once

#include "platform/physics/collider.h"

namespace kerflop {

/// The moment at which two solid colliders begin to touch, as one of them sees it.
struct Contact {
  Collider& other;
  Collider& own;
  Vec2 point;
  Vec2 normal;            ///< Out of the other collider, towards this one.
  Vec2 relativeVelocity;  ///< Of the other collider against this one, at the point, before the impact.
};

}  // namespace kerflop
