#pragma once

#include "platform/physics/rigid_body.h"

namespace kerflop {

class ParticleEffect;

/// The launch pad's missile: it climbs along its up axis, then hunts the rider through anything, and shoves one limb.
class Missile : public Component {
 public:
  void Describe(Fields& fields) override;

  bool stopped = true;

 private:
  void onStart() override;
  void onFrame() override;
  void onTrigger(Collider& other) override;

  float missileSpeed = 50;

  Ref<RigidBody> rigidBody;
  Ref<ParticleEffect> ps;
  bool targeted = false;
};

}  // namespace kerflop
