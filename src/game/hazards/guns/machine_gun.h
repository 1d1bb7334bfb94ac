#pragma once

#include "game/hazards/guns/clip_gun.h"
#include "platform/render/effects/particle_effect.h"

namespace kerflop {

/// The longest burst and the longest reload. It rattles, and throws out its spent cartridges.
class MachineGun : public ClipGun {
 public:
  static constexpr float forceToCharacter = 100;

  MachineGun()
      : ClipGun({.ammunition = PoolManager::TemplateName::MachineGunBullet,
                 .shotSound = "QuilloAudio/MachineGun",
                 .bulletInAClip = 45,
                 .reloadSeconds = 8}) {}

 private:
  void InitComponent() override;
  void InitInformation() override;
  void Shoot() override;

  Ref<ParticleEffect> cartoucheEffect;
  Ref<Node> mainShake;
  Vec2 originalMainPos{};
};

}  // namespace kerflop
