/*
 * Keeps a rider's heads jerking until the push. StartDance gathers the heads that carry a
 * ConstantForce, and Dance then runs without end, setting a new force on one head per beat until
 * Push stops it.
 */
#include "game/character/vehicles/dancing_vehicle.h"

#include "framework/core/transform_utility.h"
#include "platform/core/random.h"
#include "platform/scene/fields.h"

namespace kerflop {

void DancingVehicle::Describe(Fields& fields) {
  Vehicle::Describe(fields);
  fields.Add("headDanceForce", headDanceForce);
}

void DancingVehicle::onStart() {
  Vehicle::onStart();
  // The base onStart must come first, as it fills `rigidBodies` and makes them all kinematic.
  for (const auto& rigidBody : rigidBodies) rigidBody->SetKinematic(rigidBody->GetNode().name == kSeatName);
}

void DancingVehicle::StartDance(const std::vector<Ref<Node>>& heads, Rhythm rhythm) {
  for (const Ref<Node>& head : heads) {
    if (head && head->Get<ConstantForce>()) constantForceHead.push_back(head->Get<ConstantForce>());
  }
  if (!constantForceHead.empty()) headsDanceRoutine = StartRoutine(Dance(rhythm));
}

Routine DancingVehicle::Dance(Rhythm rhythm) {
  if (rhythm.lead > 0) co_await Seconds(rhythm.lead);
  for (std::size_t beat = 0;; ++beat) {
    const Vec2 jerk(beat % 2 == 0 ? 1 : -1, Random::Range(-0.3f, 1.0f));
    constantForceHead[beat % constantForceHead.size()]->force = jerk * headDanceForce;
    co_await Seconds(Random::Range(rhythm.shortestBeat, rhythm.longestBeat));
  }
}

void DancingVehicle::Push(float normalizedForce) {
  Vehicle::Push(normalizedForce);
  // The routine is stopped before the forces are cleared, since a later beat would set one again,
  // and a constant force keeps pulling until it is changed.
  headsDanceRoutine.Stop();
  for (const auto& head : constantForceHead) head->force = {};
}

void SkibidiVehicle::onCreate() {
  StartDance({FindChild(*this, "head")}, {.lead = 0, .shortestBeat = 0.4f, .longestBeat = 0.55f});
}

}  // namespace kerflop
