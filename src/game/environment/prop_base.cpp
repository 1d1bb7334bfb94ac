/*
 * Keeps the hazards' switch as a single launch-wide flag, off until `ActiveProp` is called, and
 * leaves the clearing of bullets and effects to `PoolManager`.
 */
#include "game/environment/prop_base.h"

#include "game/environment/pools/pool_manager.h"
#include "platform/core/launch.h"

namespace kerflop {
namespace {

struct HazardSwitch {
  bool on = false;
};

}  // namespace

bool PropBase::isActive() { return Launch::State<HazardSwitch>().on; }
void PropBase::ActiveProp() { Launch::State<HazardSwitch>().on = true; }
void PropBase::StopProps() { Launch::State<HazardSwitch>().on = false; }
void PropBase::ClearBulletAndEffectPool() { PoolManager::RemoveAllPoolobj(); }

}  // namespace kerflop
