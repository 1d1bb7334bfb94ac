/*
 * Adds a rocket burn to the push of a dancing vehicle. onCreate finds the seat's body and the two
 * flames, which RunEngine later uses without checking them, so it must run before Push. Push
 * starts the RunEngine coroutine, which waits for ignition, thrusts for five seconds and then
 * hides the flames.
 */
#include "game/character/vehicles/vehicle_with_engine.h"

#include "framework/core/transform_utility.h"
#include "platform/core/clock.h"
#include "platform/scene/fields.h"
#include "platform/tween/tweens.h"

namespace kerflop {
namespace {

constexpr float kIgnitionDelay = 0.15f;
constexpr float kBurnSeconds = 5;
constexpr float kFlameSwell = 1.5f;
constexpr float kFlamePulseSeconds = 0.1f;

}  // namespace

void VehicleWithEngine::Describe(Fields& fields) {
  DancingVehicle::Describe(fields);
  fields.Add("engineForce", engineForce);
}

void VehicleWithEngine::onCreate() {
  rb2 = FindChild<RigidBody>(*this, kSeatName);
  muzzleEffect1 = FindChild(*this, "muzzleEffect1");
  muzzleEffect2 = FindChild(*this, "muzzleEffect2");
  for (const Ref<Node>& flame : {muzzleEffect1, muzzleEffect2}) {
    // The yoyo loop swings between the flame's own scale and 1.5 times that, 0.1 seconds each way.
    // It has no end of its own; RunEngine kills it after the burn.
    Tweens::Scale(*flame, flame->LocalScale() * kFlameSwell, kFlamePulseSeconds).Eased(Ease::Linear).Looped(Loop::Yoyo);
  }
  StartDance(TransformUtility::FindChildrenWithName(GetNode(), "head"),
             {.lead = 0.2f, .shortestBeat = 0.15f, .longestBeat = 0.2f});
}

void VehicleWithEngine::Push(float normalizedForce) {
  DancingVehicle::Push(normalizedForce);
  StartRoutine(RunEngine());
}

// It fires in every other frame.
Routine VehicleWithEngine::RunEngine() {
  co_await Seconds(kIgnitionDelay);
  bool firing = true;
  for (float timeLeft = kBurnSeconds; timeLeft > 0; firing = !firing) {
    co_await NextFrame();
    CountDown(timeLeft);
    // The toggle halves the thrust: at 60 frames a second the burn spans about 300 frames, and
    // some 150 of them push.
    if (firing) rb2->AddForceAt(muzzleEffect1->Right() * -engineForce, muzzleEffect1->Position());
  }
  for (const Ref<Node>& flame : {muzzleEffect1, muzzleEffect2}) {
    flame->SetActive(false);
    Tweens::Kill(flame);
  }
}

}  // namespace kerflop
