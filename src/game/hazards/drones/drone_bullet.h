/*
 * Runs the shared bullet's setup first, then overwrites its score, force and hit effect with the
 * drone's own.
 */
#pragma once

#include "game/hazards/bullet_base.h"

namespace kerflop {

/// The drone's light round.
class DroneBullet : public BulletBase {
  void InitInformation() override {
    BulletBase::InitInformation();
    dameScore = 5;
    forceToCharacter = 100;
    hitEffect = PoolManager::TemplateName::DroneHit;
  }
};

}  // namespace kerflop
