/*
 * Spills a carrier's load by moving the children under the run root. The bodies are collected once
 * at creation, so children added later are not released.
 */
#include "game/hazards/explosives/release_by_collision.h"

#include "game/run/kerflop_lab.h"
#include "platform/scene/fields.h"

namespace kerflop {

void ReleaseByCollision::Describe(Fields& fields) { fields.Add("releaseTntForce", releaseTntForce); }

void ReleaseByCollision::onCreate() {
  myRb2 = Get<RigidBody>();
  for (const Ref<Node>& child : GetNode().Children()) tntRb2.push_back(child->Get<RigidBody>());
}

void ReleaseByCollision::onContact(const Contact&) {
  const Vec2 velocity = myRb2->Velocity();
  // The axes are judged apart: with a threshold of 5, (4, 4) holds and (0, -5) spills.
  if (std::max(std::abs(velocity.x), std::abs(velocity.y)) < releaseTntForce) return;
  for (const Ref<RigidBody>& load : tntRb2) {
    if (IsAlive(load)) load->GetNode().SetParent(KerflopLab::GetKerflopLab());
  }
  Destroy(*this);
}

}  // namespace kerflop
