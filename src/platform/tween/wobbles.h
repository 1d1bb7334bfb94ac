#pragma once

#include "platform/scene/node.h"
#include "platform/tween/tween.h"

namespace kerflop {

/// A knock that swings something to and fro, less each time, until it is back at rest.
struct Punch {
  float amplitude = 0;
  int swings = 10;       ///< Out and back to rest is one; the next goes to the other side.
  float elasticity = 1;  ///< How far the swings to the other side go, as a fraction.
};

/// A rattle that fades out and ends where it began.
struct Shake {
  Vec2 strength{1, 1};    ///< The largest offset on each axis.
  int jolts = 10;         ///< Changes of direction.
  float randomness = 90;  ///< How many degrees a jolt may stray from straight back.
  bool snap = false;      ///< Offsets are whole units.
};

std::unique_ptr<Motion> MakeRotationPunch(Node& node, const Punch& punch);
std::unique_ptr<Motion> MakePositionShake(Node& node, const Shake& shake);

}  // namespace kerflop
