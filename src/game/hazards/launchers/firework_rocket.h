#pragma once

#include "game/environment/prop_base.h"
#include "platform/physics/rigid_body.h"

namespace kerflop {

/// A rocket that takes off at the rider's touch, and bursts harmlessly a moment later.
class FireworkRocket : public PropBase {
 public:
  void Describe(Fields& fields) override;

 private:
  void onCreate() override;
  void onPhysicsStep() override;
  void onTrigger(Collider& other) override;
  void onContact(const Contact& contact) override;

  void Touch(const Node& other);
  Routine Explode();

  float speed = 10;
  float explodeDelay = 0.5f;

  Ref<RigidBody> rb2;
  Ref<Node> effect;
  Ref<Node> Trail;
  float lifeTime = 0;  ///< Of the thrust.
  float launchedTime = 0;
  bool isLaunched = false;
  bool wailForExplode = false;
};

}  // namespace kerflop
