#pragma once

#include "game/environment/prop_base.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/layers.h"

namespace kerflop {

/// A brute that waits until the rider is near, and then rams him in straight dashes.
class BoxyMonster : public PropBase {
 public:
  void Describe(Fields& fields) override;

 private:
  void onStart() override {
    startPosition = GetNode().Position();
    attackTimer = attackDelay;
  }
  void onFrame() override;
  void onContact(const Contact& contact) override;

  void EndDash();

  float speed = 0;
  float chargeDistance = 0;
  float attackDelay = 0;  ///< How long a dash keeps its aim.
  LayerMask obstacleMask;
  Ref<RigidBody> rb;

  Vec2 startPosition{};  ///< Kept for a look in the debugger; nothing reads it.
  float distanceToTarget = 0;
  float attackTimer = 0;
  bool isAttacking = false;
};

}  // namespace kerflop
