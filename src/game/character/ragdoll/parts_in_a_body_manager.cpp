/*
 * Spreads a hazard that met one limb over the whole ragdoll, and moves the ragdoll through
 * teleports. onCreate gathers the limbs and links each back to this manager, and the other methods
 * work through that list. Freezing is one routine that holds the hinges until a shared countdown
 * ends. A teleport follows the joints to find which bodies travel together, checks that they fit,
 * and only then cuts ties and moves them, so a refusal leaves everything as it was.
 */
#include "game/character/ragdoll/parts_in_a_body_manager.h"

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

#include "game/character/vehicles/vehicle.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"
#include "platform/scene/layers.h"

namespace kerflop {
namespace {

// What a body cannot share its place with: the ground, and the solid parts of hazards.
constexpr std::string_view kGroundLayer = "StaticEnvAsset";
constexpr std::string_view kObstacleLayer = "Obstacle";

bool Contains(const std::vector<Ref<RigidBody>>& bodies, const Ref<RigidBody>& body) {
  return std::ranges::find(bodies, body) != bodies.end();
}

/// A creature's grip cannot come along, and would tear the rider back across the map.
void CutOutsideTies(const RigidBody& body, const Node& assembly) {
  for (const auto& joint : body.GetNode().GetAll<Joint>()) {
    const Ref<RigidBody>& other = joint->ConnectedBody();
    // A joint without a connected body is tied to the world itself, so it is switched off like one
    // that leads out of the assembly.
    if (!other || !other->GetNode().IsAtOrBelow(assembly)) joint->SetEnabled(false);
  }
}

}  // namespace

void PartsInABodyManager::onCreate() {
  childrenBodyPart = GetNode().GetAllBelow<BodyPart>();
  for (const auto& limb : childrenBodyPart) limb->myParentManager = this;
}

void PartsInABodyManager::HitByLaserLine(float dame) {
  if (!lastTimeHitByLaser.TryPass()) return;
  for (const auto& limb : childrenBodyPart) {
    limb->ShowBurnBlack();
    limb->AddDameFromProps(dame);
  }
}

void PartsInABodyManager::HitByLightning(float force, float dame) {
  // Only one limb takes the damage, so the total does not grow with the number of limbs; the burn
  // and the throw below go to each.
  if (!childrenBodyPart.empty()) childrenBodyPart.front()->AddDameFromProps(dame);
  for (const auto& limb : childrenBodyPart) {
    limb->ShowBurnBlack();
    const Vec2 direction = Normalized(Random::InsideUnitCircle());
    limb->AddForce(direction * (Random::Range(0.0f, 1.0f) * force), ForceMode::Impulse);
    limb->AddAngularForce(Random::Range(-1.0f, 1.0f) * force, ForceMode::Impulse);
  }
}

void PartsInABodyManager::FreezeCharacterJoints(float addTime) {
  const bool wasFrozen = remainTimeFreeze > 0;
  // With 3 s left, adding 1 gives 3.5 and not 4. A ragdoll already frozen keeps its running
  // routine, which sees the longer time.
  remainTimeFreeze = std::clamp(remainTimeFreeze + addTime, 0.0f, maxTimeFreeze);
  if (!wasFrozen) StartRoutine(Freeze());
}

Routine PartsInABodyManager::Freeze() {
  for (const auto& limb : childrenBodyPart) limb->BlockJoints2D();
  while (remainTimeFreeze > 0) {
    co_await NextFrame();
    remainTimeFreeze = std::max(0.0f, remainTimeFreeze - Time::Delta());
  }
  for (const auto& limb : childrenBodyPart) limb->ReleaseJoints2D();
}

bool PartsInABodyManager::TranslationInTeleport(Vec2 translation) {
  const auto vehicle = GetNode().GetAbove<Vehicle>();
  const Node& assembly = vehicle ? vehicle->GetNode() : GetNode();
  const auto travellers = JointedBodies(assembly);
  if (!HasRoom(travellers, translation)) return false;
  for (const auto& body : travellers) CutOutsideTies(*body, assembly);

  // Moving a node moves those below it, so every body is put in its place, from the top down: also one that stays.
  std::vector<std::pair<Ref<RigidBody>, Vec2>> places;
  // All targets are worked out before anything moves. If a parent travels by 10, a child that
  // stays at 2 is dragged to 12 and then put back at 2; read after the move, its place would be
  // wrong.
  for (const auto& body : assembly.GetAllBelow<RigidBody>()) {
    // A kinematic body below another body is left out, and simply rides along when its parent is
    // moved.
    const bool isStuckInAnother = body->IsKinematic() && RigidBody::AtOrAbove(body->GetNode().Parent());
    if (!isStuckInAnother)
      places.emplace_back(body, body->Position() + (Contains(travellers, body) ? translation : Vec2()));
  }
  for (const auto& [body, position] : places) body->SetPosition(position);
  return true;
}

bool PartsInABodyManager::HasRoom(const std::vector<Ref<RigidBody>>& bodies, Vec2 translation) {
  // A limb set down inside the ground is thrown out of it at any speed, or held there for good.
  const LayerMask ground =
      LayerMask::Of(Layers::Find(kGroundLayer).value()) | LayerMask::Of(Layers::Find(kObstacleLayer).value());
  for (const auto& body : bodies) {
    for (const auto& collider : body->GetNode().GetAllBelow<Collider>()) {
      // Colliders below this node may belong to another body. Those count only in that body's own
      // turn, and so not at all if it stays behind.
      const bool isSolidPart = !collider->IsTrigger() && collider->IsRunning() && collider->AttachedBody() == body;
      if (isSolidPart && collider->WouldTouchAny(translation, ground)) return false;
    }
  }
  return true;
}

std::vector<Ref<RigidBody>> PartsInABodyManager::JointedBodies(const Node& assembly) const {
  std::vector<Ref<RigidBody>> bodies;
  for (const auto& limb : childrenBodyPart) bodies.push_back(limb->rb2);

  const auto joints = assembly.GetAllBelow<Joint>();
  // The list is both result and queue, and grows while it is walked, hence an index and not an
  // iterator. If a hand holds a handle that is jointed to a frame, the hand adds the handle, whose
  // turn then adds the frame.
  for (std::size_t next = 0; next < bodies.size(); ++next) {
    for (const auto& joint : joints) {
      if (!joint->IsRunning() || joint->IsDoomed()) continue;
      Ref<RigidBody> near = RigidBody::AtOrAbove(joint->GetNode());
      Ref<RigidBody> far = joint->ConnectedBody();
      // The joint may sit on either of its two bodies, so the ends are swapped to make `near` the
      // one being looked at.
      if (far == bodies[next]) std::swap(near, far);
      const bool isInside = far && far->GetNode().IsAtOrBelow(assembly);
      if (near == bodies[next] && isInside && !Contains(bodies, far)) bodies.push_back(far);
    }
  }
  return bodies;
}

}  // namespace kerflop
