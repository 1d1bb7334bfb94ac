#pragma once

#include "platform/physics/box_collider.h"
#include "platform/physics/rigid_body.h"

namespace kerflop {

/// A wall that is one solid box until the rider or his ride touches it, and then flies apart brick by brick.
class PileOfBrick : public Component {
  static constexpr int minForce = 400;
  static constexpr int maxForce = 550;  ///< Also the speed of impact at which it is reached.

  void onCreate() override;
  void onContact(const Contact& contact) override;

  Ref<BoxCollider> mainCol;
  bool collisionWithPlayer = false;
  // In both, the pile's own comes first.
  std::vector<Ref<Collider>> childCol;
  std::vector<Ref<RigidBody>> childRb;
};

}  // namespace kerflop
