/*
 * Holds its body kinematic until a collider with a BodyPart enters the trigger, then lets physics
 * take it and destroys itself.
 */
#include "game/hazards/traps/guillotine.h"

#include "game/character/ragdoll/body_part.h"
#include "platform/physics/box_collider.h"

namespace kerflop {

void Guillotine::onStart() {
  rigidBody = Get<RigidBody>();
  rigidBody->SetKinematic(true);
}

void Guillotine::onTrigger(Collider& other) {
  if (!other.Get<BodyPart>()) return;
  rigidBody->SetKinematic(false);
  Destroy(Get<BoxCollider>());
  Destroy(*this);
}

}  // namespace kerflop
