#pragma once

#include "platform/physics/rigid_body.h"

namespace kerflop {

/// Pushes the body on its node in every physics step.
class ConstantForce : public Component {
 public:
  Vec2 force;  ///< In the world.
  float torque = 0;

  void Describe(Fields& fields) override;

 private:
  void onPhysicsStep() override;

  Ref<RigidBody> body;
};

}  // namespace kerflop
