/*
 * Checks the speed each frame from the start on, if there is a body and a positive cap, and slows
 * the body when it exceeds that cap.
 */
#include "framework/tuning/velocity_limiter.h"

#include "framework/scheduling/lwatcher.h"
#include "platform/scene/fields.h"

namespace kerflop::inline Lumenkit {

void VelocityLimiter::Describe(Fields& fields) { fields.Add("maxVelocity", maxVelocity); }

void VelocityLimiter::onStart() {
  rigidBody = Get<RigidBody>();
  if (rigidBody && maxVelocity > 0) LWatcher::RunMeEveryNFrames({*this, [this] { Limit(); }}, 1);
}

void VelocityLimiter::Limit() {
  if (!rigidBody) return;
  const Vec2 velocity = rigidBody->Velocity();
  const float speed = Length(velocity);
  // Scaling keeps the direction: (30, 40) under a cap of 10 becomes (6, 8).
  if (speed > maxVelocity) rigidBody->SetVelocity(velocity * (maxVelocity / speed));
}

}  // namespace kerflop::inline Lumenkit
