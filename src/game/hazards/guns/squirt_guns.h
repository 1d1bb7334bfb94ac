#pragma once

#include "game/hazards/weapon_auto_atk.h"

namespace kerflop {

/// A gun with no flash and no clip, which opens fire after a second.
class SquirtGun : public WeaponAutoAtk {
 protected:
  SquirtGun(PoolManager::TemplateName shot, std::string_view shotSound) : shotSound(shotSound) { ammunition = shot; }

 private:
  void InitInformation() override {
    WeaponAutoAtk::InitInformation();
    timeToNextShoot = 1;
    bulletCount = kUnlimited;
  }

  void InitAudio() override { shootAudioSource = AddSound(*this, shotSound); }
  void MuzzleEffect() override {}

  std::string_view shotSound;
};

/// Squirts acid that eats into a limb.
class AcidWeapon : public SquirtGun {
 public:
  AcidWeapon() : SquirtGun(PoolManager::TemplateName::AcidWeaponBullet, "QuilloAudio/LaserGun1") {}
};

/// Fires shards that freeze the rider stiff.
class IceGun : public SquirtGun {
 public:
  IceGun() : SquirtGun(PoolManager::TemplateName::IceGunBullet, "QuilloAudio/Cannon") {}
};

}  // namespace kerflop
