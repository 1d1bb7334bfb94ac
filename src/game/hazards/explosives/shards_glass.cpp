/*
 * Makes a shard wound one limb and lodge in it. Enabling starts a countdown to destruction, and a
 * hit on a limb of the rider cancels it. The collider doubles as the record of whether the shard
 * has already stuck.
 */
#include "game/hazards/explosives/shards_glass.h"

#include "game/hazards/hazard_common.h"
#include "platform/core/random.h"
#include "platform/physics/rigid_body.h"

namespace kerflop {
namespace {

constexpr float kWeakestCut = 0.7f;
constexpr float kStrongestCut = 1.3f;
constexpr float kSmallestStub = 0.4f;
constexpr float kLargestStub = 0.7f;
constexpr float kShortestLife = 1.7f;
constexpr float kLongestLife = 2.2f;

}  // namespace

void ShardsGlass::onTrigger(Collider& other) {
  const Ref<BodyPart> limb = other.Get<BodyPart>();
  // Several limbs may be met in the step in which it sticks.
  if (!limb || !IsRiderOrRide(other.GetNode()) || !col->IsEnabled()) return;
  // Comes to between 14 and 26.
  const float impulse = forceToCharacter * Random::Range(kWeakestCut, kStrongestCut);
  Strike(*limb, DirectionBetween(GetNode(), limb->GetNode()) * impulse, dameScore);
  StickIn(limb->GetNode());
  // Otherwise the countdown would destroy the shard in the limb.
  destroyRoutine.Stop();
}

void ShardsGlass::StickIn(Node& limb) {
  col->SetEnabled(false);
  RigidBody& body = *Get<RigidBody>();
  body.SetVelocity(Vec2(0));
  body.SetAngularVelocity(0);
  // From here the limb carries it, and forces no longer move it.
  body.SetKinematic(true);
  GetNode().SetParent(limb);
  // Shrunk to between 0.4 and 0.7 of its size, as if partly buried.
  GetNode().SetLocalScale(GetNode().LocalScale() * Random::Range(kSmallestStub, kLargestStub));
}

Routine ShardsGlass::DestroyDelay() {
  co_await Seconds(Random::Range(kShortestLife, kLongestLife));
  Destroy(GetNode());
}

}  // namespace kerflop
