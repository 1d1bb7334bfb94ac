#pragma once

#include "game/hazards/hazard_common.h"
#include "platform/physics/rigid_body.h"

namespace kerflop {

/// Turns a missile a little further towards the rider. `nose` is the way it points when its rotation is 0.
inline void SteerAtTarget(RigidBody& missile, Vec2 nose) {
  constexpr float kTurnRate = 10;
  const auto target = FindTarget();
  if (!target || *target == missile.Position()) return;
  const float aim = AngleOf(*target - missile.Position()) - AngleOf(nose);
  missile.SetRotation(LerpAngle(missile.Rotation(), aim, Time::Delta() * kTurnRate));
}

}  // namespace kerflop
