#pragma once

#include <utility>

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

  // This drone keeps the range reading under a name of its own, and never counts as in position.
  void onFrame() override {
    DroneBase::onFrame();
    if (!isTrigger) return;
    isInAttackAreaLastFrame = std::exchange(inAttackPos, false);
  }

  float targetTilt = 0;  ///< Degrees of lean into the flight.
  bool isInAttackAreaLastFrame = false;
  Vec2 aboveTargetPos{};           ///< Never used.
  Vec2 directionToActualTarget{};  ///< Never used.
};

}  // namespace kerflop
