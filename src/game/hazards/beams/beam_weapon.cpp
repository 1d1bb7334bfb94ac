/*
 * Casts a ray along the barrel and stores what it met, so that a later call can hurt the rider
 * there. CastBeam has to come before BurnWhatWasHit, which reads the stored hit and casts nothing
 * itself. The point that CastBeam returns is where the line should be drawn to.
 */
#include "game/hazards/beams/beam_weapon.h"

#include "framework/core/transform_utility.h"
#include "game/character/ragdoll/parts_in_a_body_manager.h"
#include "platform/scene/fields.h"

namespace kerflop {

void BeamWeapon::Describe(Fields& fields) {
  WeaponAutoAtk::Describe(fields);
  fields.Add("hitLayers", hitLayers);
  fields.Add("shootAudioType", shootAudioType);
}

void BeamWeapon::InitComponent() {
  WeaponAutoAtk::InitComponent();
  laserMuzzle = FindChild<ParticleEffect>(*this, "laserMuzzle");
  laserHit = FindChild<ParticleEffect>(*this, "laserHit");
  laserLine = FindChild<LineRenderer>(*this, "laserLine");
}

void BeamWeapon::InitInformation() {
  WeaponAutoAtk::InitInformation();
  bulletCount = kUnlimited;
}

void BeamWeapon::InitAudio() {
  shootAudioSource = AddSound(*this, shootAudioType == 0 ? "QuilloAudio/LaserGun1" : "QuilloAudio/LaserGun2");
}

void BeamWeapon::SetLaserLinePosition(Vec2 end) { laserLine->points = {bulletSpawn->Position(), end}; }

Vec2 BeamWeapon::CastBeam() {
  const Vec2 start = bulletSpawn->Position();
  hit = Physics::Raycast(start, direction->Right(), attackRadius, hitLayers);
  // A miss ends at full reach: from (0, 0) along (1, 0) with a radius of 20, at (20, 0).
  const Vec2 end = hit ? hit->point : start + direction->Right() * attackRadius;
  laserHit->GetNode().SetPosition(end);
  return end;
}

void BeamWeapon::BurnWhatWasHit(Throttle& pause, float dame) const {
  // The hit is tested first, so a beam that met nothing leaves the shared pause untouched.
  if (!hit || !pause.TryPass()) return;
  if (const auto limb = hit->collider->Get<BodyPart>()) limb->myParentManager->HitByLaserLine(dame);
}

}  // namespace kerflop
