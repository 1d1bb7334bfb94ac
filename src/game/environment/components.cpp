#include "game/environment/components.h"

#include "game/environment/props_in_map_manager.h"
#include "game/environment/teleport_gate.h"
#include "platform/scene/templates.h"

namespace kerflop {

void RegisterEnvironmentComponents() { Templates::Register<PropsInMapManager, TeleportGate>(); }

}  // namespace kerflop
