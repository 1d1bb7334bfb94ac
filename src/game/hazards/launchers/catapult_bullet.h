#pragma once

#include "platform/physics/rigid_body.h"

namespace kerflop {

/// The catapult's pooled stone. It shatters on the first thing that it touches.
class CatapultBullet : public Component {
 public:
  void Describe(Fields& fields) override;

  /// The farther the rider is, the harder the throw.
  void FlyToTarget();
  void DisableBullet();

 private:
  void onCreate() override { rb2 = Get<RigidBody>(); }
  void onEnable() override;
  void onFrame() override;
  void onTrigger(Collider& other) override;

  float forceMagnitude = 0;  ///< Impulse for each unit of distance.

  Ref<RigidBody> rb2;
  float lifeTime = 0;
  bool onHit = false;
};

}  // namespace kerflop
