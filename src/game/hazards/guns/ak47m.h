#pragma once

#include "game/hazards/guns/clip_gun.h"

namespace kerflop {

/// The rifle: thirty quick shots.
class Ak47M : public ClipGun {
 public:
  Ak47M()
      : ClipGun({.ammunition = PoolManager::TemplateName::Ak47Bullet,
                 .shotSound = "QuilloAudio/ak47m",
                 .bulletInAClip = 30,
                 .reloadSeconds = 5}) {}
};

}  // namespace kerflop
