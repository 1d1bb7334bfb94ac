/*
 * Hands the hazard classes to the template registry, group by group, in a single function. Each
 * class is passed as a template argument, which is why the headers of all the groups are gathered
 * here. Some classes come in through the header of another: Sinewave through laser_weapon.h, Arrow
 * through fire_arrow.h. Shared bases such as SteadyBeam and BowBase are not listed; their
 * constructors are protected, so they exist only as part of a derived kind.
 */
#include "game/hazards/components.h"

#include "game/hazards/beams/lab_ceiling_turret.h"
#include "game/hazards/beams/laser_weapon.h"
#include "game/hazards/beams/laser_weapon2.h"
#include "game/hazards/beams/tesla_coil_weapon.h"
#include "game/hazards/bows/bow.h"
#include "game/hazards/bows/fire_arrow.h"
#include "game/hazards/bows/ice_arrow.h"
#include "game/hazards/creatures/boxy_boo.h"
#include "game/hazards/creatures/boxy_monster.h"
#include "game/hazards/creatures/monster_box.h"
#include "game/hazards/creatures/robot_boom.h"
#include "game/hazards/creatures/tether.h"
#include "game/hazards/drones/drone.h"
#include "game/hazards/drones/drone_bullet.h"
#include "game/hazards/drones/drone_follow.h"
#include "game/hazards/explosives/glass.h"
#include "game/hazards/explosives/meteor.h"
#include "game/hazards/explosives/meteor_zone.h"
#include "game/hazards/explosives/pile_of_brick.h"
#include "game/hazards/explosives/quillo_tnt.h"
#include "game/hazards/explosives/release_by_collision.h"
#include "game/hazards/explosives/shards_glass.h"
#include "game/hazards/explosives/tnt.h"
#include "game/hazards/explosives/tnt_in_demo_map.h"
#include "game/hazards/explosives/tnt_rain.h"
#include "game/hazards/guns/acid_weapon_bullet.h"
#include "game/hazards/guns/ak47m.h"
#include "game/hazards/guns/cannon.h"
#include "game/hazards/guns/cannon_bullet.h"
#include "game/hazards/guns/ceiling_turret.h"
#include "game/hazards/guns/fire_gun.h"
#include "game/hazards/guns/ice_gun_bullet.h"
#include "game/hazards/guns/machine_gun.h"
#include "game/hazards/guns/pistol_gun.h"
#include "game/hazards/guns/slugs.h"
#include "game/hazards/guns/squirt_guns.h"
#include "game/hazards/launchers/catapult.h"
#include "game/hazards/launchers/catapult_bullet.h"
#include "game/hazards/launchers/firework_rocket.h"
#include "game/hazards/launchers/launch_base.h"
#include "game/hazards/launchers/missile.h"
#include "game/hazards/launchers/warhead_launcher.h"
#include "game/hazards/prop_ghost.h"
#include "game/hazards/traps/fist.h"
#include "game/hazards/traps/guillotine.h"
#include "game/hazards/traps/rotating_obstacle.h"
#include "game/hazards/traps/saw.h"
#include "game/hazards/traps/saw_blade.h"
#include "game/hazards/traps/scissors.h"
#include "game/hazards/traps/set_rotation_on_start.h"
#include "game/hazards/traps/sliding_block.h"
#include "game/hazards/traps/spike_trap.h"
#include "game/hazards/traps/swinging_obstacle.h"
#include "game/hazards/traps/tire_spikes.h"
#include "platform/scene/templates.h"

namespace kerflop {

// The lists hold types and no settings. Which template fields a class reads is told by its own
// Describe, so a new field needs no change here, while a new kind of hazard needs its header above
// and its name in a list.
void RegisterHazardComponents() {
  // Belongs to none of the groups below.
  Templates::Register<PropGhost>();

  // Guns
  Templates::Register<PistolGun, Ak47M, MachineGun, CeilingTurret, Cannon, AcidWeapon, IceGun, FireGun>();
  // A bullet is a component in its own right, so it is named beside its gun.
  Templates::Register<PistolGunBullet, Ak47MBullet, MachineGunBullet, CeilingTurretBullet>();
  // FireGun is the one gun above without a bullet type of the same name.
  Templates::Register<CannonBullet, AcidWeaponBullet, IceGunBullet>();

  // Bows
  Templates::Register<Bow, FireBow, IceBow, Bow1, Arrow, FireArrow, IceArrow>();

  // Beams and drones
  Templates::Register<LaserWeapon, LaserWeapon2, LabCeilingTurret, Sinewave, TeslaCoilWeapon>();
  // The beams above strike by a ray or directly; the drones list a bullet type.
  Templates::Register<DroneFollow, DroneBullet, Drone>();

  // Launchers
  Templates::Register<Catapult, CatapultBullet, FireworkRocket, LaunchBase, Missile>();
  // None of these four has a header of its own name above; they come in through other headers.
  Templates::Register<MissileProp, MissileBullet, JetPlaneBase, JetPlaneBullet>();

  // Explosives, glass and meteors
  Templates::Register<TNT, TntInDemoMap, QuilloTNT, TntRain, ReleaseByCollision, PileOfBrick>();
  Templates::Register<Glass, ShardsGlass, MeteorZone, Meteor>();

  // Traps
  Templates::Register<Fist, Guillotine, RotatingObstacle, Saw, SawBlade, Scissors, SetRotationOnStart, SlidingBlock,
                      SpikeTrap, SwingingObstacle, TireSpikes>();

  // Creatures
  Templates::Register<BoxyBoo, BoxyMonster, RobotBoom, MonsterBox, Tether>();
}

}  // namespace kerflop
