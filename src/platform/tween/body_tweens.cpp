/*
 * Hands Property the body's own getter, and MovePosition or MoveRotation as the setter, and ties
 * the tween to physics steps so that it advances with them and not with frames.
 */
#include "platform/physics/rigid_body.h"
#include "platform/tween/tweens.h"

namespace kerflop {

Tween& Tweens::Move(RigidBody& body, Vec2 to, Pace pace) {
  return Property(body, std::bind_front(&RigidBody::Position, &body), std::bind_front(&RigidBody::MovePosition, &body),
                  to, pace)
      .On(Tween::Beat::PhysicsSteps);
}

Tween& Tweens::Rotate(RigidBody& body, float to, Pace pace, Turn turn) {
  return Property(body, std::bind_front(&RigidBody::Rotation, &body), std::bind_front(&RigidBody::MoveRotation, &body),
                  to, pace, turn)
      .On(Tween::Beat::PhysicsSteps);
}

}  // namespace kerflop
