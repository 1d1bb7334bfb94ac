#include "game/hazards/components.h"

#include "game/hazards/creatures/boxy_boo.h"
#include "game/hazards/creatures/boxy_monster.h"
#include "game/hazards/creatures/monster_box.h"
#include "game/hazards/creatures/robot_boom.h"
#include "game/hazards/creatures/tether.h"
#include "game/hazards/prop_ghost.h"
#include "platform/scene/templates.h"

namespace kerflop {

void RegisterHazardComponents() {
  Templates::Register<PropGhost>();

  // Guns

  // Bows

  // Beams and drones

  // Launchers

  // Explosives, glass and meteors

  // Traps

  // Creatures
  Templates::Register<BoxyBoo, BoxyMonster, RobotBoom, MonsterBox, Tether>();
}

}  // namespace kerflop
