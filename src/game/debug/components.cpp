/*
 * Registers the debug components with the template system in one call; a new debug component has
 * to join this list as well.
 */
#include "game/debug/components.h"

#include "game/debug/backkk.h"
#include "game/debug/find_object.h"
#include "game/debug/gravity_changer.h"
#include "game/debug/test_color.h"
#include "game/debug/test_ragdool.h"
#include "game/debug/test_skin.h"
#include "game/debug/test_slow_motion.h"
#include "platform/scene/templates.h"

namespace kerflop {

void RegisterDebugComponents() {
  Templates::Register<Backkk, FindObject, GravityChanger, TestColor, testRagdool, TestSkin, TestSlowMotion>();
}

}  // namespace kerflop
