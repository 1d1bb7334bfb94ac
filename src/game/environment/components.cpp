/*
 * Registers the environment's components with the template system, one call for each group: props
 * and gates, terrain, themes, pools, and lastly effects with small parts. A new component has to
 * be added to one of these lists.
 */
#include "game/environment/components.h"

#include "game/environment/effects/blood_with_ground.h"
#include "game/environment/effects/particle_suriken.h"
#include "game/environment/effects/shuriken_auto_des.h"
#include "game/environment/fixed_layer_part.h"
#include "game/environment/pools/auto_de_spawn.h"
#include "game/environment/pools/particle_des_spawn.h"
#include "game/environment/pools/pool_manager.h"
#include "game/environment/prop_in_map.h"
#include "game/environment/prop_slot.h"
#include "game/environment/props_in_map_manager.h"
#include "game/environment/teleport_gate.h"
#include "game/environment/terrain/actice_awake_sprite.h"
#include "game/environment/terrain/outline.h"
#include "game/environment/terrain/physics_mat_2d_setter.h"
#include "game/environment/terrain/static_map_generator.h"
#include "game/environment/terrain/static_map_visualizer.h"
#include "game/environment/themes/element_generator.h"
#include "game/environment/themes/theme_painter.h"
#include "platform/scene/templates.h"

namespace kerflop {

void RegisterEnvironmentComponents() {
  Templates::Register<PropsInMapManager, PropSlot, TeleportGate>();
  Templates::Register<StaticMapGenerator, Outline, StaticMapVisualizer, PhysicsMat2DSetter, ActiceAwakeSprite>();
  Templates::Register<ThemePainter, ElementGenerator>();
  // The two despawners serve different pools: ParticleDesSpawn returns its node to PoolManager,
  // AutoDeSpawn to SimplePool.
  Templates::Register<PoolManager, ParticleDesSpawn, AutoDeSpawn>();
  // SelfRemovingEffect is only a base and is not listed. By default ShurikenAutoDes destroys its
  // node, while ParticleSuriken switches it off for reuse.
  Templates::Register<PropInMap, FixedLayerPart, BloodWithGround, ShurikenAutoDes, ParticleSuriken>();
}

}  // namespace kerflop
