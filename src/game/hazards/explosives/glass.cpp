/*
 * Breaks a pane in two steps: a hit by the rider or his ride that is faster than endurance deals
 * its damage and plays the sound at once, and a short routine then swaps the pane for its shards
 * and throws them. onCreate gives the shards random turns and sizes beforehand.
 */
#include "game/hazards/explosives/glass.h"

#include "framework/core/transform_utility.h"
#include "game/hazards/hazard_common.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"
#include "platform/physics/contact.h"

namespace kerflop {
namespace {

constexpr float kSmallestShard = 0.8f;
constexpr float kLargestShard = 1.3f;
constexpr float kCrackSeconds = 0.13f;

}  // namespace

void Glass::onCreate() {
  glassModel = FindChild(*this, "glassModel");
  for (const Ref<Node>& shard : FindChild(*this, "ShardsOfGlass")->Children()) {
    shardsOfGlass.push_back(shard->Get<RigidBody>());
    shard->SetRotation(static_cast<float>(Random::Range(0, 360)));
    shard->SetLocalScale(shard->LocalScale() * Random::Range(kSmallestShard, kLargestShard));
  }
  glassBreakAudioSource = AddSound(*this, glassBreakAudioClip);
}

void Glass::onContact(const Contact& contact) {
  // A second hit during the 0.13 seconds before the swap must not hurt again or start another
  // routine.
  if (readyForBroke || !IsRiderOrRide(contact.other.GetNode())) return;
  if (Length(contact.relativeVelocity) <= endurance) return;
  PlayIfSoundOn(glassBreakAudioSource);
  if (const Ref<BodyPart> limb = contact.other.Get<BodyPart>()) limb->AddDameFromProps(dameScore);
  readyForBroke = true;
  StartRoutine(BreakDelay(contact.point));
}

Routine Glass::BreakDelay(Vec2 /*breakPos*/) {
  co_await Seconds(kCrackSeconds);
  glassModel->SetActive(false);
  for (const Ref<RigidBody>& shard : shardsOfGlass) {
    shard->GetNode().SetActive(true);
    shard->SetVelocity(DirectionBetween(*glassModel, shard->GetNode()) * explodeForce);
    // Gives a spin between -100 and 100, so shards can turn either way.
    shard->SetAngularVelocity(explodeAngularForce * Random::Range(-1.0f, 1.0f));
  }
  Destroy(*this);
}

}  // namespace kerflop
