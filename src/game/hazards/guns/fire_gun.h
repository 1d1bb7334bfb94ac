#pragma once

#include "game/hazards/weapon_auto_atk.h"
#include "platform/render/effects/particle_effect.h"

namespace kerflop {

/// A flame thrower. It fires no bullets: limbs catch fire as they enter its zone.
class FireGun : public WeaponAutoAtk {
  void onFrame() override;
  void InitComponent() override;
  void InitInformation() override;
  void InitAudio() override { shootAudioSource = AddSound(*this, "QuilloAudio/FireGun"); }
  void MuzzleEffect() override {}
  void Shoot() override {}

  void SetFlame(bool on);

  Ref<ParticleEffect> fireEffect1;
  bool fireEffectStatus = false;
  Ref<Node> dameCollider;
};

}  // namespace kerflop
