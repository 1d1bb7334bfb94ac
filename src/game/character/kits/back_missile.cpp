/*
 * Using the kit only adds flight time; the physics step spends it, raising the limb and ending in
 * the shared blast.
 */
#include "game/character/kits/back_missile.h"

#include "framework/core/transform_utility.h"
#include "game/run/audio/audio_manager.h"
#include "platform/core/clock.h"
#include "platform/render/effects/particle_effect.h"

namespace kerflop {
namespace {

constexpr float kFlightSeconds = 1.5f;
// Over the full flight this makes about 37 units of height.
constexpr float kClimbSpeed = 25;
constexpr float kImpulse = 8500;

}  // namespace

void BackMissile::onCreate() {
  fireEmissionModule = FindChild<ParticleEffect>(*this, "fire");
  explosionPS = FindChild<ParticleEffect>(*this, "Explosion");
  missile = FindChild(*this, "missile");
}

void BackMissile::UseKit() {
  Kit::UseKit();
  AudioManager::PlaySource(SoundNames::timebomb(), GetNode());
  flyingTime += kFlightSeconds;
}

void BackMissile::onPhysicsStep() {
  if (flyingTime <= 0) return;
  if (attachedRigidBody)
    attachedRigidBody->MovePosition(attachedRigidBody->Position() + kUp * (kClimbSpeed * Time::Delta()));
  // The countdown must come before the test below. The step that uses up the time puts out the
  // fire and sets off the blast, and later steps return early.
  fireEmissionModule->SetEmitting(CountDown(flyingTime) > 0);
  if (flyingTime <= 0) BlowUp(*explosionPS, *missile, kImpulse);
}

}  // namespace kerflop
