/*
 * Hands the component types of the character code to the template system, with one call each for
 * the body, the vehicles, the kits and the effects. The lists are kept by hand, so a new component
 * type has to be added to one of them before this function registers it.
 */
#include "game/character/components.h"

#include "game/character/effects/blood_generator.h"
#include "game/character/effects/dirt_generator.h"
#include "game/character/kits/back_bomb.h"
#include "game/character/kits/back_missile.h"
#include "game/character/kits/pinwheel.h"
#include "game/character/ragdoll/parts_in_a_body_manager.h"
#include "game/character/vehicles/pose_ejector.h"
#include "game/character/vehicles/push_indicator.h"
#include "game/character/vehicles/vehice_collision.h"
#include "game/character/vehicles/vehicle_part.h"
#include "game/character/vehicles/vehicle_with_engine.h"
#include "platform/scene/templates.h"

namespace kerflop {

void RegisterCharacterComponents() {
  Templates::Register<BodyPart, PartsInABodyManager>();
  Templates::Register<Vehicle, VehicleWithEngine, SkibidiVehicle, VehiclePart, VehiceCollision, PoseEjector,
                      PushIndicator>();
  Templates::Register<BackBomb, BackMissile, Pinwheel>();
  Templates::Register<BloodGenerator, DirtGenerator>();
}

}  // namespace kerflop
