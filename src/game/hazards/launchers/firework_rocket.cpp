/*
 * Holds a rocket still until the rider or his vehicle touches it, then drives it along its up axis
 * and bursts it. Triggers and solid contacts both lead to Touch, which launches it, or sets it off
 * early if it meets something else in flight. Otherwise the physics step starts the burst when the
 * thrust runs out.
 */
#include "game/hazards/launchers/firework_rocket.h"

#include "framework/core/transform_utility.h"
#include "game/hazards/hazard_common.h"
#include "game/run/audio/audio_manager.h"
#include "platform/core/random.h"
#include "platform/physics/contact.h"
#include "platform/scene/fields.h"

namespace kerflop {
namespace {

constexpr float kShortestThrust = 0.02f;
constexpr float kLongestThrust = 0.07f;

}  // namespace

void FireworkRocket::Describe(Fields& fields) {
  fields.Add("speed", speed);
  fields.Add("explodeDelay", explodeDelay);
}

void FireworkRocket::onCreate() {
  effect = FindChild(*this, "Effect");
  Trail = FindChild(*this, "Trail");
  if (effect) effect->SetParent(GetNode().Parent());  // The burst outlives the rocket.
  rb2 = Get<RigidBody>();
  // At the default speed of 10, this range gives a powered flight of about 0.2 to 0.7 units.
  lifeTime = Random::Range(kShortestThrust, kLongestThrust);
}

void FireworkRocket::onTrigger(Collider& other) { Touch(other.GetNode()); }

void FireworkRocket::onContact(const Contact& contact) { Touch(contact.other.GetNode()); }

void FireworkRocket::Touch(const Node& other) {
  if (!IsRiderOrRide(other)) {
    // Before the launch, contact with the ground or other scenery is ignored, so a rocket can rest
    // on it.
    if (isLaunched && !wailForExplode) StartRoutine(Explode());
  } else if (!std::exchange(isLaunched, true)) {
    launchedTime = Time::Now();
    if (Trail) Trail->SetActive(true);
  }
}

void FireworkRocket::onPhysicsStep() {
  if (!isActive() || !isLaunched || wailForExplode) return;
  if (Time::Now() - launchedTime < lifeTime) return rb2->SetVelocity(GetNode().Up() * speed);
  StartRoutine(Explode());
}

Routine FireworkRocket::Explode() {
  // Raised before the wait, because Touch and the physics step both test it and would otherwise
  // start a second burst.
  wailForExplode = true;
  co_await Seconds(explodeDelay);
  AudioManager::PlaySource(SoundNames::explosion());
  if (effect) {
    effect->SetPosition(GetNode().Position());
    effect->SetActive(true);
  }
  Destroy(GetNode());
}

}  // namespace kerflop
