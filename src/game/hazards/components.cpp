#include "game/hazards/components.h"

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
}

}  // namespace kerflop
