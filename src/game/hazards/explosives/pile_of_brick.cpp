#include "game/hazards/explosives/pile_of_brick.h"

#include <ranges>

#include "game/hazards/hazard_kit.h"
#include "platform/physics/contact.h"

namespace kerflop {

void PileOfBrick::onCreate() {
  mainCol = Get<BoxCollider>();
  childCol = GetNode().GetAllBelow<Collider>();
  childRb = GetNode().GetAllBelow<RigidBody>();
}

void PileOfBrick::onContact(const Contact& contact) {
  if (collisionWithPlayer || !IsRiderOrRide(contact.other.GetNode())) return;
  collisionWithPlayer = true;
  mainCol->SetEnabled(false);
  for (const Ref<Collider>& brick : childCol | std::views::drop(1)) brick->SetEnabled(true);

  const float impulse = Lerp<float>(minForce, maxForce, Clamp01(Length(contact.relativeVelocity) / maxForce));
  for (const Ref<RigidBody>& brick : childRb | std::views::drop(1)) {
    const Vec2 away(Normalized(brick->GetNode().Position3() - Vec3(contact.point, 0)));
    brick->SetKinematic(false);
    brick->AddForce(away * impulse, ForceMode::Impulse);
  }
  Destroy(*this);
}

}  // namespace kerflop
