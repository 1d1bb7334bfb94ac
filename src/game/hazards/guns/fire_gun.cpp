#include "game/hazards/guns/fire_gun.h"

#include "framework/core/transform_utility.h"

namespace kerflop {
namespace {

// The zone comes and goes, so that limbs which stay inside it enter it anew.
constexpr int kFramesPerZoneToggle = 180;

}  // namespace

void FireGun::InitComponent() {
  WeaponAutoAtk::InitComponent();
  fireEffect1 = FindChild<ParticleEffect>(*this, "fireEffect1");
  dameCollider = FindChild(*this, "dameCollider");
}

void FireGun::InitInformation() {
  WeaponAutoAtk::InitInformation();
  timeToNextShoot = kNever;
  bulletCount = kUnlimited;
}

void FireGun::onFrame() {
  WeaponAutoAtk::onFrame();
  if (inAttackArea != fireEffectStatus) SetFlame(inAttackArea);
  if (fireEffectStatus && dameCollider && frame % kFramesPerZoneToggle == 0) {
    dameCollider->SetActive(!dameCollider->IsActiveSelf());
  }
}

void FireGun::SetFlame(bool on) {
  fireEffectStatus = on;
  if (on) PlayShootAudio();
  if (fireEffect1) on ? fireEffect1->Play() : fireEffect1->Stop();
}

}  // namespace kerflop
