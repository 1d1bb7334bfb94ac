#pragma once

#include <string_view>

#include "game/character/vehicles/vehicle.h"
#include "game/run/progress/item_list_reader.h"

namespace kerflop {

/// The vehicles, and the one of the current run: the way to the rider for everything that wants him.
class VehicleManager {
 public:
  static constexpr std::string_view rootPath = "Characters/Vehicles";

  static const ItemListReader& itemListReader();

  /// Empty between the end of a run and the next reset.
  static Ref<Vehicle>& currentVechicle();

  /// The current vehicle's ragdoll, if there is one yet.
  static Ref<Body> CurrentBody();

  /// True while the rider's skin brings its own ride.
  static bool& blockVehicleSelect();

  static Ref<Node> LoadTemplate(std::string_view ID);

  /// Replaces the vehicle with a new one on the map's start: of that template, which blocks the choice of vehicles, or
  /// else the one on trial, or else the active one.
  static void UpdateVehicle(Ref<Node> vehicleTemplate = {});

 private:
  ItemListReader catalogue{"Configs/Character.VehicleList", "WF_Vehicle_", "WF_VehicleManager_activeVehicleID",
                           "default"};
  Ref<Vehicle> current;
  bool blocked = false;
};

}  // namespace kerflop
