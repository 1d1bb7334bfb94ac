#pragma once

#include <vector>

#include "game/character/vehicles/vehicle.h"
#include "platform/physics/constant_force.h"

namespace kerflop {

/// A vehicle whose seat, the body named "Toilet", hangs in place before the push, while the rider is loose on it and
/// jerks his head about.
class DancingVehicle : public Vehicle {
 public:
  void Push(float normalizedForce) override;
  void Describe(Fields& fields) override;

 protected:
  /// In seconds.
  struct Rhythm {
    float lead;
    float shortestBeat;
    float longestBeat;
  };

  static constexpr std::string_view kSeatName = "Toilet";

  void onStart() override;

  /// The heads take turns.
  void StartDance(const std::vector<Ref<Node>>& heads, Rhythm rhythm);

 private:
  Routine Dance(Rhythm rhythm);

  float headDanceForce = 0;
  std::vector<Ref<ConstantForce>> constantForceHead;
  RoutineHandle headsDanceRoutine;
};

/// The ride that a skin brings: it has no engine, and one head that dances slowly.
class SkibidiVehicle : public DancingVehicle {
  void onCreate() override;
};

}  // namespace kerflop
