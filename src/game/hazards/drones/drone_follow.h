#pragma once

#include "game/hazards/drones/drone_base.h"

namespace kerflop {

/// A drone that takes off, chases the rider, and empties clip after clip into him.
class DroneFollow : public DroneBase {
 public:
  int BulletsLeft() const { return remainBullet; }

  void Describe(Fields& fields) override;

 private:
  static constexpr int bulletCount = 20;

  void onCreate() override;

  void TriggerByPlayer() override;
  void MoveToAttackPosition() override;
  void Shoot() override;
  bool CanShoot() const override { return remainBullet > 0; }

  Ref<Node> GetBulletPool() const;
  Routine Reloading();

  Ref<Node> spawnBullet;  ///< Its right axis is the firing direction.
  Ref<AudioSource> shootAudioSource;
  int remainBullet = bulletCount;
  bool isInTriggerTime = false;             ///< Taking off.
  [[maybe_unused]] bool isStartup = false;  ///< Never used.
  [[maybe_unused]] float targetTilt = 0;    ///< Never used by this drone.

  // Read from templates; this drone does not use them.
  float hoverStartupTime = 1;
  float tiltSpeed = 15;
  float tiltAngle = 20;
};

}  // namespace kerflop
