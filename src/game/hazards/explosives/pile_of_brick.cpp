/*
 * Swaps one solid box for many loose bricks at the first touch of the rider or his ride. Creation
 * gathers the colliders and bodies, and contact switches them over and pushes each brick away from
 * the point of impact.
 */
#include "game/hazards/explosives/pile_of_brick.h"

#include <algorithm>
#include <span>

#include "game/hazards/hazard_common.h"
#include "platform/physics/contact.h"

namespace kerflop {
namespace {

/// The bricks, without the pile's own, which comes first.
template <class T>
std::span<const T> Bricks(const std::vector<T>& all) {
  // The minimum keeps an empty list valid, since a subspan may not start past the end.
  return std::span(all).subspan(std::min<std::size_t>(1, all.size()));
}

}  // namespace

void PileOfBrick::onCreate() {
  mainCol = Get<BoxCollider>();
  childCol = GetNode().GetAllBelow<Collider>();
  childRb = GetNode().GetAllBelow<RigidBody>();
}

void PileOfBrick::onContact(const Contact& contact) {
  if (collisionWithPlayer || !IsRiderOrRide(contact.other.GetNode())) return;
  collisionWithPlayer = true;
  mainCol->SetEnabled(false);
  for (const Ref<Collider>& brick : Bricks(childCol)) brick->SetEnabled(true);

  // An impact at 275 is half of maxForce and gives 475; from 550 upwards it stays at 550.
  const auto impulse = Lerp<float>(minForce, maxForce, Clamp01(Length(contact.relativeVelocity) / maxForce));
  for (const Ref<RigidBody>& brick : Bricks(childRb)) {
    const Vec2 away(Normalized(brick->GetNode().Position3() - Vec3(contact.point, 0)));
    brick->SetKinematic(false);
    brick->AddForce(away * impulse, ForceMode::Impulse);
  }
  // Only this component goes; the bricks stay.
  Destroy(*this);
}

}  // namespace kerflop
