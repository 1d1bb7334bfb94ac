/*
 * Defines a gun by its settings alone: the constructor hands them to the clip gun base, which does
 * the work, and nothing is overridden.
 */
#pragma once

#include "game/hazards/guns/clip_gun.h"

namespace kerflop {

/// Seven slow shots and a quick reload.
class PistolGun : public ClipGun {
 public:
  PistolGun()
      : ClipGun({.ammunition = PoolManager::TemplateName::PistolGunBullet,
                 .shotSound = "QuilloAudio/Pistol",
                 .bulletInAClip = 7,
                 .reloadSeconds = 3,
                 .firstShotDelay = 0.4f,
                 .dimSeconds = 0.15f,
                 .overlapsShots = false}) {}
};

}  // namespace kerflop
