#pragma once

#include <vector>

#include "game/environment/prop_base.h"
#include "game/hazards/hazard_common.h"
#include "platform/render/effects/particle_effect.h"

namespace kerflop {

/// Throws lightning at the rider every so often. A strike that falls due while he is out of range is lost.
class TeslaCoilWeapon : public PropBase {
 public:
  void Describe(Fields& fields) override;

  /// The bolt alone, with no shock.
  void LightningEffect() { StartRoutine(LightningEffectAuto()); }

 private:
  void onCreate() override;
  void onFrame() override;

  bool IsInAttackArea() const { return IsTargetWithin(GetNode(), attackRadius); }
  void ShockTarget();
  Routine LightningEffectAuto();

  float attackRadius = 20;
  float countdown = 1;  ///< The mean time between strikes.
  int frame = 0;
  float timeToNextShoot = 0;
  Ref<Node> lightningAxis;
  std::vector<Ref<Node>> lightnings;  ///< Flashed one after another.
  Ref<ParticleEffect> hitEffect;
  Ref<AudioSource> attackAudioSource;
};

}  // namespace kerflop
