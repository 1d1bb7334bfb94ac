#pragma once

#include "game/run/throttle.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/effects/particle_effect.h"

namespace kerflop {

/// Sparks where a fast piece of a vehicle hits something. The effect is the piece's first child.
class VehiceCollision : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void onStart() override;
  void onContact(const Contact& contact) override;

  float minForceToSpark = 0;  ///< A speed.
  Ref<RigidBody> rb2;
  Ref<ParticleEffect> collisionEffect;
  Throttle lastTimeCollision{0.5f, 0};
};

}  // namespace kerflop
