#pragma once

#include "game/hazards/bullet_base.h"
#include "game/hazards/guns/machine_gun.h"

namespace kerflop {

/// The plain bullet of the clip guns. The kinds differ in the mark that they leave on a wall.
class Slug : public BulletBase {
 protected:
  explicit Slug(PoolManager::TemplateName hit, float impulse = 100) {
    dameScore = 5;
    forceToCharacter = impulse;
    hitEffect = hit;
  }
};

/// The rifle's.
class Ak47MBullet : public Slug {
 public:
  Ak47MBullet() : Slug(PoolManager::TemplateName::AK47MHit) {}
};

/// The pistol's.
class PistolGunBullet : public Slug {
 public:
  PistolGunBullet() : Slug(PoolManager::TemplateName::PistolGunHit) {}
};

/// The machine gun's, which pushes as hard as that gun says.
class MachineGunBullet : public Slug {
 public:
  MachineGunBullet() : Slug(PoolManager::TemplateName::MachineGunHit, MachineGun::forceToCharacter) {}
};

/// The ceiling turret's.
class CeilingTurretBullet : public Slug {
 public:
  CeilingTurretBullet() : Slug(PoolManager::TemplateName::CeilingTurretHit) {}
};

}  // namespace kerflop
