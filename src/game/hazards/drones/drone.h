#pragma once

#include "game/hazards/drones/drone_base.h"

namespace kerflop {

/// The older drone: it leans into its flight, and its gun only flashes.
class Drone : public DroneBase {
  static constexpr float distanceThreshold = 5;
  static constexpr float followSpeed = 2;
  static constexpr float tiltSpeed = 15;
  static constexpr float tiltAngle = 20;

  void TriggerByPlayer() override {
    isTrigger = true;
    SpinPropellers();
  }

  void MoveToAttackPosition() override {
    targetTilt = FlyToHoverPoint(followSpeed, distanceThreshold).x * tiltAngle;
    rb->SetRotation(LerpAngle(rb->Rotation(), -targetTilt, tiltSpeed * Time::PhysicsStep()));
  }

  void Shoot() override { MuzzleEffect(); }

  float targetTilt = 0;  ///< Degrees of lean into the flight.
};

}  // namespace kerflop
