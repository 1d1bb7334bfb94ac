/*
 * Defines what an acid shot does on impact: a limb is struck and stained, and anything else merely
 * stops it. Both cases end in DisableBullet.
 */
#include "game/hazards/guns/acid_weapon_bullet.h"

#include "framework/core/transform_utility.h"
#include "platform/physics/collider.h"
#include "platform/scene/fields.h"

namespace kerflop {

void AcidWeaponBullet::Describe(Fields& fields) { fields.Add("hitColor", hitColor); }

void AcidWeaponBullet::InitComponent() { trailParticle = FindChild<ParticleEffect>(*this, "trail"); }

void AcidWeaponBullet::InitInformation() {
  dameScore = 25;
  forceToCharacter = 500;
  hitEffect = PoolManager::TemplateName::AcidWeaponHit;
}

// Old trail particles would otherwise still be there when the bullet is next enabled.
void AcidWeaponBullet::onDisable() {
  if (trailParticle) trailParticle->Clear();
}

void AcidWeaponBullet::OnBulletHit(Collider& collider) {
  if (const auto limb = collider.Get<BodyPart>()) {
    StrikeLimb(*limb);
    limb->HitByAxit(PointOfImpact(collider), hitColor);
  }
  DisableBullet();
}

// The splash is made here and not in OnBulletHit, which would double it.
void AcidWeaponBullet::DisableBullet() {
  CreateHitEffect();
  BulletBase::DisableBullet();
}

}  // namespace kerflop
