/*
 * Moves a single particle effect to the point of contact and plays it there, at most every half
 * second.
 */
#include "game/character/vehicles/vehice_collision.h"

#include "platform/physics/contact.h"
#include "platform/scene/fields.h"

namespace kerflop {

void VehiceCollision::Describe(Fields& fields) { fields.Add("minForceToSpark", minForceToSpark); }

void VehiceCollision::onStart() {
  rb2 = Get<RigidBody>();
  collisionEffect = GetNode().Child(0).Get<ParticleEffect>();
}

void VehiceCollision::onContact(const Contact& contact) {
  // Speed is tested first, so slow contacts do not use up the throttle.
  if (Length(rb2->Velocity()) < minForceToSpark || !lastTimeCollision.TryPass()) return;
  collisionEffect->GetNode().SetPosition3({contact.point, 0});
  collisionEffect->Play();
}

}  // namespace kerflop
