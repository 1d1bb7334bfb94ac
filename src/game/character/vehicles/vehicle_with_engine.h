#pragma once

#include "game/character/vehicles/dancing_vehicle.h"

namespace kerflop {

/// A seat with a rocket, which burns for five seconds after the push.
class VehicleWithEngine : public DancingVehicle {
 public:
  void Push(float normalizedForce) override;
  void Describe(Fields& fields) override;

 private:
  void onCreate() override;

  Routine RunEngine();

  float engineForce = 0;
  Ref<RigidBody> rb2;
  Ref<Node> muzzleEffect1;  ///< The thrust acts here, against its right axis.
  Ref<Node> muzzleEffect2;
};

}  // namespace kerflop
