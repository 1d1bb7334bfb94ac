/*
 * Looks up the body on its own node, keeps it, and skips the step while it is absent or not
 * running.
 */
#include "platform/physics/constant_force.h"

#include "platform/scene/fields.h"

namespace kerflop {

void ConstantForce::Describe(Fields& fields) {
  fields.Add("force", force);
  fields.Add("torque", torque);
}

void ConstantForce::onPhysicsStep() {
  if (!body) body = Get<RigidBody>();
  if (!body || !body->IsRunning()) return;
  body->AddForce(force);
  body->AddTorque(torque);
}

}  // namespace kerflop
