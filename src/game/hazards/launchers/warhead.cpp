/*
 * Takes a projectile from its rest on the launcher through flight to its end. Launch frees the
 * body and starts the clock, the physics step calls the derived class's Propel, and a touch or the
 * time limit ends the flight. A touch blasts the limbs nearby before exploding, while a timeout
 * shows the explosion without harming anyone. Nothing here sets isAlive back, so a warhead flies
 * once.
 */
#include "game/hazards/launchers/warhead.h"

#include "framework/core/transform_utility.h"
#include "game/hazards/launchers/homing.h"
#include "game/run/audio/audio_manager.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/effects/particle_effect.h"
#include "platform/scene/fields.h"

namespace kerflop {

void Warhead::Describe(Fields& fields) {
  fields.Add("explodeEF", explodeEF);
  fields.Add("explodeRadius", explodeRadius);
  fields.Add("moveSpeed", moveSpeed);
  fields.Add("lifeTime", lifeTime);
  fields.Add("addForceLayer", addForceLayer);
}

void Warhead::onCreate() {
  rb2 = Get<RigidBody>();
  trailEffect = FindChild(*this, "trailEffect");
  if (trailEffect) trailEffect->SetActive(false);
}

void Warhead::Launch() {
  isActive = true;
  activeTime = Time::Now();
  rb2->SetKinematic(false);

  // Aiming swung it about, and it must not keep that motion.
  rb2->SetVelocity({});
  rb2->SetAngularVelocity(0);
  if (trailEffect) trailEffect->SetActive(true);
}

void Warhead::onFrame() {
  if (IsFlying() && Time::Now() > activeTime + lifeTime) Explode();
}

void Warhead::onPhysicsStep() {
  if (IsFlying()) Propel();
}

void Warhead::onTrigger(Collider& /*other*/) {
  if (!IsFlying()) return;
  Blast();
  Explode();
}

void Warhead::Blast() const {
  // There is no falloff: a limb at the rim of the radius takes the same damage as one at the
  // centre.
  for (const auto& collider : Physics::OverlapCircleAll(GetNode().Position(), explodeRadius, addForceLayer)) {
    if (const auto limb = collider->Get<BodyPart>())
      Strike(*limb, DirectionBetween(GetNode(), limb->GetNode()) * forceToCharacter, dameScore);
  }
}

void Warhead::Explode() {
  // Ends the flight at once, so a further touch cannot blast again.
  isAlive = false;
  if (explodeEF) {
    explodeEF->SetPosition(GetNode().Position());
    explodeEF->SetActive(true);
    if (const auto particles = explodeEF->Get<ParticleEffect>()) particles->Play();
  }
  // Played on the parent, since this node is switched off on the next line.
  AudioManager::PlaySource(SoundNames::explosion(), GetNode().Parent());
  GetNode().SetActive(false);
}

void MissileBullet::Propel() {
  SteerAtTarget(*rb2, -kRight);
  // With a moveSpeed of 500 and a step of 0.02 seconds, the speed is 10 units a second.
  rb2->SetVelocity(Heading() * moveSpeed * Time::PhysicsStep());
}

}  // namespace kerflop
