#pragma once

#include "game/hazards/guns/clip_gun.h"

namespace kerflop {

/// Two barrels that fire in turn, at a rider who is no higher than they are. The barrels point along their -x.
class CeilingTurret : public ClipGun {
 public:
  CeilingTurret()
      : ClipGun({.ammunition = PoolManager::TemplateName::CeilingTurretBullet,
                 .shotSound = "QuilloAudio/CeilingTurret",
                 .bulletInAClip = 30,
                 .reloadSeconds = 5}) {}

 private:
  struct Barrel {
    Ref<Node> axis;
    Ref<Node> mainImage;
    Ref<Node> muzzleEffect;
    Ref<Node> bulletSpawn;
  };

  void onFrame() override;
  void InitComponent() override;
  void RotationAxisToTarget() override;
  void MuzzleEffect() override;
  void Shoot() override;

  const Barrel& NextBarrel() const { return barrels[lastGunShoot - 1]; }

  Barrel barrels[2];
  int lastGunShoot = 2;  ///< 1 or 2. For all its name, the barrel that fires next.
};

}  // namespace kerflop
