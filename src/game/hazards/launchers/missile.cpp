/*
 * Flies a missile in two phases, straight up its own axis and then turning towards the rider,
 * until it meets a limb. A timer begun in onStart switches the phase, and the frame step sets the
 * velocity from the current rotation. The stopped flag gates it all: the launcher clears it to
 * start the flight, and the hit sets it again.
 */
#include "game/hazards/launchers/missile.h"

#include "framework/core/transform_utility.h"
#include "framework/scheduling/lwatcher.h"
#include "game/hazards/hazard_common.h"
#include "game/hazards/launchers/homing.h"
#include "game/run/audio/audio_manager.h"
#include "platform/physics/collider.h"
#include "platform/render/effects/particle_effect.h"
#include "platform/scene/fields.h"
#include "platform/tween/tweens.h"

namespace kerflop {
namespace {

constexpr float kClimbSeconds = 0.5f;
constexpr float kImpulse = 3150;
constexpr float kShrinkSeconds = 0.3f;
constexpr float kExplosionSeconds = 0.6f;

}  // namespace

void Missile::Describe(Fields& fields) { fields.Add("missileSpeed", missileSpeed); }

void Missile::onStart() {
  rigidBody = Get<RigidBody>();
  ps = FindChild<ParticleEffect>(*this, "Explosion");
  LWatcher::Schedule({*this, [this] { targeted = true; }}, kClimbSeconds);
  AudioManager::PlaySource(SoundNames::timebomb(), GetNode());
}

// A velocity, not a move for each frame: of the moves between two physics steps only the last would count.
void Missile::onFrame() {
  if (stopped) return;
  // Steering comes first, so that the velocity below follows the new heading.
  if (targeted) SteerAtTarget(*rigidBody, kUp);
  rigidBody->SetVelocity(Rotated(kUp, rigidBody->Rotation()) * missileSpeed);
}

void Missile::onTrigger(Collider& other) {
  const auto limb = other.Get<BodyPart>();
  // The order matters: anything that is not a limb must leave stopped untouched, or the missile
  // would halt there. The exchange lets one limb alone take the shove.
  if (!limb || std::exchange(stopped, true)) return;
  // Holds the missile in place while its explosion plays.
  rigidBody->SetKinematic(true);
  rigidBody->SetVelocity({});
  rigidBody->SetAngularVelocity(0);
  limb->AddForce(GetNode().Up() * kImpulse, ForceMode::Impulse);

  if (ps) ps->Play();
  AudioManager::PlaySource(SoundNames::long_explosion(), GetNode());
  if (const auto sprite = FindChild(*this, "Sprite")) Tweens::Scale(*sprite, 0, kShrinkSeconds);
  // The sprite is gone after 0.3 seconds; the node stays for 0.6 so that the particles below it
  // can finish.
  Tweens::DelayedCall(*this, kExplosionSeconds, [this] { Destroy(GetNode()); });
}

}  // namespace kerflop
