/*
 * Keeps the launch-wide record of the current vehicle and rebuilds that vehicle on request.
 * UpdateVehicle destroys the old one, settles on a template, instantiates it under the KerflopLab
 * node and shifts it until its start marker meets the map's. The map has to be in place first,
 * because its marker is read from MapManager::currentMap().
 */
#include "game/character/vehicles/vehicle_manager.h"

#include "framework/core/transform_utility.h"
#include "game/environment/map_manager.h"
#include "game/run/kerflop_lab.h"
#include "game/run/kerflop_manager.h"
#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/scene/templates.h"

namespace kerflop {
namespace {

VehicleManager& Garage() { return Launch::State<VehicleManager>(); }

// A missing node or marker counts as the zero vector, so it simply drops out of the subtraction in
// UpdateVehicle.
Vec3 StartPointOf(const Ref<Node>& node) {
  const Ref<Node> marker = node ? FindChild(*node, "GroundStartPoint") : nullptr;
  return marker ? marker->Position3() : Vec3();
}

}  // namespace

const ItemListReader& VehicleManager::itemListReader() { return Garage().catalogue; }
Ref<Vehicle>& VehicleManager::currentVechicle() { return Garage().current; }
Ref<Body> VehicleManager::CurrentBody() { return IsAlive(Garage().current) ? Garage().current->body() : nullptr; }
bool& VehicleManager::blockVehicleSelect() { return Garage().blocked; }

Ref<Node> VehicleManager::LoadTemplate(std::string_view ID) {
  return Templates::Load(fmt::format("{}/{}", rootPath, ID));
}

void VehicleManager::UpdateVehicle(Ref<Node> vehicleTemplate) {
  Log::Debug("update vehicle{}", Time::Now());
  if (const auto old = std::exchange(currentVechicle(), {})) Destroy(old->GetNode());

  const auto run = KerflopManager::instance();
  const std::string ID =
      run && itemListReader().IsAValidID(run->demoVehicle) ? run->demoVehicle : itemListReader().GetActiveID();
  if (vehicleTemplate) {
    // Nothing here clears the flag again, so later calls without a template load "default" until a
    // caller resets it.
    blockVehicleSelect() = true;
  } else {
    vehicleTemplate = LoadTemplate(blockVehicleSelect() ? "default" : ID);
  }
  // The old vehicle is already gone at this point, so an early return leaves currentVechicle()
  // empty.
  if (!vehicleTemplate || !vehicleTemplate->Get<Vehicle>()) return;
  itemListReader().SetActiveIDIfOwned(ID);

  Node& vehicle = Instantiate(*vehicleTemplate, {KerflopLab::GetKerflopLab(), Vec3(), 0});
  currentVechicle() = vehicle.Get<Vehicle>();
  // With the map's marker at (10, 2) and the vehicle's at (1, -1), the node moves to (9, 3), which
  // puts one marker on the other.
  vehicle.SetPosition3(StartPointOf(MapManager::currentMap()) - StartPointOf(vehicle));
}

}  // namespace kerflop
