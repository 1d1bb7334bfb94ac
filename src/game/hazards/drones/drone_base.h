#pragma once

#include "game/environment/prop_base.h"
#include "game/hazards/hazard_common.h"
#include "platform/physics/rigid_body.h"

namespace kerflop {

/// A flying gun that sleeps until the rider comes near, and then keeps to a point above him.
class DroneBase : public PropBase {
 public:
  void Describe(Fields& fields) override;

  bool IsInTriggerArea() const { return IsTargetWithin(GetNode(), triggerDistance); }
  bool IsInAttackArea() const { return IsTargetWithin(GetNode(), attackDistance); }

 protected:
  void onCreate() override;
  void onFrame() override;
  void onPhysicsStep() override;

  virtual void TriggerByPlayer() = 0;
  virtual void MoveToAttackPosition() = 0;
  virtual void Shoot() = 0;
  virtual bool CanShoot() const { return true; }
  virtual void MuzzleEffect();

  void SpinPropellers() const;

  /// Heads for the hover point and returns the direction; within `nearEnough` of it, brakes and returns zero.
  Vec2 FlyToHoverPoint(float speed, float nearEnough);

  float moveSpeed = 0;
  float attackDistance = 0;

  Ref<RigidBody> rb;
  Vec2 targetPosition{};
  Vec2 actualTargetPosition{};  ///< The hover point.
  bool isTrigger = false;       ///< Awake and hunting.
  bool inAttackPos = false;     ///< Within shooting distance.

 private:
  static constexpr float slowDownFactor = 0.1f;

  Routine AwakeRotation();
  void RotationGunToTarget();

  float triggerDistance = 0;
  float keepDistance = 0;    ///< Has no effect.
  float gunRotateSpeed = 0;  ///< The share of the way to the target that the gun turns in a frame.
  float attackCountDown = 0;

  Ref<Node> swing1;
  Ref<Node> swing2;
  Ref<Node> gunAxis;
  Ref<Node> muzzleEF;
  Vec2 hoverOffset{};
  float remainTimeToShoot = 0;
  bool moveToAttackPosition = false;
};

}  // namespace kerflop
