/*
 * Waits out a delay in real or scaled time after each activation, then hands the node to
 * SimplePool.
 */
#include "game/environment/pools/auto_de_spawn.h"

#include "game/environment/pools/simple_pool.h"
#include "platform/scene/fields.h"

namespace kerflop::inline BrimoFramework {

void AutoDeSpawn::Describe(Fields& fields) {
  fields.Add("timeDelay", timeDelay);
  fields.Add("ignoreTimescale", ignoreTimescale);
  fields.Add("probalityNoDespawn", probalityNoDespawn);
}

Routine AutoDeSpawn::DespawnLater() {
  if (ignoreTimescale) {
    co_await RealSeconds(timeDelay);
  } else {
    co_await Seconds(timeDelay);
  }
  // Tested after the wait, so a change made to the field during the delay still counts.
  if (probalityNoDespawn <= 0) SimplePool::Despawn(GetNode());
}

}  // namespace kerflop::inline BrimoFramework
