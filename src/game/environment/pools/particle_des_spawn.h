#pragma once

#include "game/environment/pools/pool_manager.h"
#include "platform/render/effects/particle_effect.h"

namespace kerflop {

/// Hands a pooled effect back to the `PoolManager` when its longest-lived particle is gone.
class ParticleDesSpawn : public Component {
  void onEnable() override { StartRoutine(DespawnWhenSpent()); }

  Routine DespawnWhenSpent() {
    co_await Seconds(Get<ParticleEffect>()->MaxLifetime());
    PoolManager::Despawn(GetNode());
  }
};

}  // namespace kerflop
