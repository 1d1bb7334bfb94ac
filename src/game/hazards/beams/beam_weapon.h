#pragma once

#include "game/hazards/weapon_auto_atk.h"
#include "game/run/throttle.h"
#include "platform/physics/physics.h"
#include "platform/render/effects/line_renderer.h"
#include "platform/render/effects/particle_effect.h"

namespace kerflop {

/// A turret that burns what lies along its barrel, with no bullet and no end to its ammunition.
class BeamWeapon : public WeaponAutoAtk {
 public:
  void Describe(Fields& fields) override;

 protected:
  /// All the turrets of one kind share a pause between hits.
  template <class Kind>
  static Throttle& SharedPause() {
    struct Pause {
      Throttle lastTimeHitPlayer{kSecondsBetweenHits};
    };
    return Launch::State<Pause>().lastTimeHitPlayer;
  }

  void InitComponent() override;
  void InitInformation() override;
  void InitAudio() override;
  void MuzzleEffect() override {}

  virtual void SetLaserLinePosition(Vec2 end);

  /// Finds where the beam ends, and moves the glow there.
  Vec2 CastBeam();

  /// Hurts the rider if the last cast met him. Whatever else it met uses up the pause too.
  void BurnWhatWasHit(Throttle& pause, float dame) const;

  Ref<ParticleEffect> laserMuzzle;
  Ref<ParticleEffect> laserHit;
  Ref<LineRenderer> laserLine;

 private:
  static constexpr float kSecondsBetweenHits = 0.15f;

  std::optional<RaycastHit> hit;
  LayerMask hitLayers;
  int shootAudioType = 0;
};

}  // namespace kerflop
