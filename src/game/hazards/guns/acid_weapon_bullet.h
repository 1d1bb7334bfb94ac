#pragma once

#include "game/hazards/bullet_base.h"
#include "platform/render/effects/particle_effect.h"

namespace kerflop {

/// A blob that eats into a limb. It splashes wherever it ends, in mid-air too.
class AcidWeaponBullet : public BulletBase {
 public:
  void Describe(Fields& fields) override;

 private:
  void onDisable() override;
  void InitComponent() override;
  void InitInformation() override;
  void OnBulletHit(Collider& collider) override;
  void DisableBullet() override;

  Color hitColor;
  Ref<ParticleEffect> trailParticle;
};

}  // namespace kerflop
