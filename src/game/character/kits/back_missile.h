#pragma once

#include "game/character/kits/kit.h"

namespace kerflop {

/// A missile that hauls the rider straight up, and then goes off.
class BackMissile : public Kit {
 public:
  void UseKit() override;

 private:
  void onCreate() override;
  void onPhysicsStep() override;

  Ref<ParticleEffect> fireEmissionModule;
  Ref<ParticleEffect> explosionPS;
  Ref<Node> missile;
  float flyingTime = 0;
};

}  // namespace kerflop
