/*
 * Sets up a ride in one of its poses, steps through the bodies that can be pushed, and carries out
 * the push. SwitchPose is the heart of it: it activates a pose and rebuilds what depends on it,
 * namely the ejector, the list of bodies, the pushables and the rider. Push releases the bodies,
 * then either shoves once or leaves a force that onPhysicsStep applies until a timer clears
 * `pushing`.
 */
#include "game/character/vehicles/vehicle.h"

#include <iterator>
#include <memory>
#include <utility>

#include "framework/core/contemplator.h"
#include "framework/core/transform_utility.h"
#include "framework/scheduling/lwatcher.h"
#include "game/character/ragdoll/body_part.h"
#include "game/character/skin_manager.h"
#include "game/character/vehicles/pose_ejector.h"
#include "game/character/vehicles/push_indicator.h"
#include "game/character/vehicles/vehicle_part.h"
#include "game/run/game_config.h"
#include "platform/scene/fields.h"

namespace kerflop {
namespace {

constexpr float kEndWatchDelay = 1;

}  // namespace

void Vehicle::Describe(Fields& fields) {
  fields.Add("isSwitchPoseOnStart", isSwitchPoseOnStart);
  fields.Add("pushingDuration", pushingDuration);
  fields.Add("minForce", minForce);
  fields.Add("maxForce", maxForce);
}

void Vehicle::onStart() {
  for (const auto& joint : GetNode().GetAllBelow<Joint>()) joint->SetAutoConfigureConnectedAnchor(false);
  CollectParts();

  poses = FindChild(*this, "Poses")->Children();
  for (const Ref<Node>& pose : poses) {
    if (pose->name == "default") poseIndex = pose->SiblingIndex();
    pose->SetActive(false);
  }
  SwitchPose(poseIndex, isSwitchPoseOnStart);
  PointAtPushable();
}

void Vehicle::CollectParts() {
  const Ref<Node> holder = FindChild(*this, "VehicleParts");
  if (!holder) return;
  for (const Ref<Node>& piece : holder->Children()) {
    const auto part = piece->Get<VehiclePart>();
    parts.push_back(part ? part : piece->Add<VehiclePart>());
  }
}

void Vehicle::SwitchPose(int index, bool changerSkin) {
  const bool exists = index >= 0 && index < std::ssize(poses);
  Contemplator::Log("Selecting pose index", index, exists ? poses[index]->name : "none");
  if (!exists) return;
  Node& pose = *poses[index];
  // The old pose goes off before the new one comes on. On the first call both are the same pose,
  // and the reverse order would leave it hidden.
  poses[std::exchange(poseIndex, index)]->SetActive(false);
  pose.SetActive(true);
  currentPoseEjector = pose.Get<PoseEjector>();

  rigidBodies = GetNode().GetAllBelow<RigidBody>();
  for (const auto& rigidBody : rigidBodies) rigidBody->SetKinematic(true);

  auto pushables = TransformUtility::FindChildrenWithTag(GetNode(), Tags::PushablePart, false);
  // A ride without tagged parts is pushed at the rider's centre part.
  if (pushables.empty()) pushables = {TransformUtility::FindFirstChildWithName(pose, Body::centerPartName, false)};
  pushableRigidBodies.clear();
  for (const Ref<Node>& pushable : pushables) pushableRigidBodies.push_back(pushable->Get<RigidBody>());

  rider = std::make_unique<Body>(pose);
  if (changerSkin) LWatcher::ScheduleNextFrame([] { SkinManager::UpdateSkin(); });
}

void Vehicle::NextPose() {
  SwitchPose((poseIndex + 1) % std::ssize(poses), isSwitchPoseOnStart);
  pushableIndex = 0;
}

void Vehicle::PrevPose() {
  // Adding the size less one avoids a negative remainder: with three poses, index 0 gives 2 % 3,
  // the last pose.
  SwitchPose((poseIndex + std::ssize(poses) - 1) % std::ssize(poses), isSwitchPoseOnStart);
  // Read after SwitchPose, which has refilled the list, so this is the last pushable of the new
  // pose.
  pushableIndex = std::ssize(pushableRigidBodies) - 1;
}

void Vehicle::NextPushable() {
  // Changing the pushable while a push is being spread would turn the rest of the force on another
  // body.
  if (pushing || !rider) return;
  if (++pushableIndex >= std::ssize(pushableRigidBodies)) NextPose();
  PointAtPushable();
}

void Vehicle::PrevPushable() {
  if (pushing || !rider) return;
  if (--pushableIndex < 0) PrevPose();
  PointAtPushable();
}

RigidBody& Vehicle::Pushable() const { return *pushableRigidBodies[pushableIndex % pushableRigidBodies.size()]; }

// A piece of the vehicle marks the spot for the arrow with its first child.
void Vehicle::PointAtPushable() const {
  const auto indicator = PushIndicator::instance();
  if (!indicator || !rider) return;
  Node& target = Pushable().GetNode();
  if (!target.Get<BodyPart>() && target.ChildCount() > 0) {
    indicator->SetArrowTo(target.Child(0).Position());
  } else {
    indicator->PointTo(target);
  }
}

void Vehicle::Push(float normalizedForce) {
  if (!rider) return;
  Activate();
  pushingForce = Vec2(Lerp(minForce, maxForce, normalizedForce));
  // The default duration of -1 ends up here too, as a single push at full force.
  if (pushingDuration <= Time::PhysicsStep()) {
    Pushable().AddForce(pushingForce);
  } else {
    pushing = true;
    // The force is divided over the steps so that the total stays about the same: with a step of
    // 0.02 s and a duration of 0.2 s, some ten steps each get a tenth.
    pushingForce *= Time::PhysicsStep() / pushingDuration;
    LWatcher::Schedule({*this, [this] { pushing = false; }}, pushingDuration);
  }

  LWatcher::Schedule({*this, [this] { LWatcher::StartLocalRoutine(rider->WaitForBodyToStop()); }}, kEndWatchDelay);
  if (const auto indicator = PushIndicator::instance()) indicator->DisableArrow();
}

void Vehicle::Activate() {
  for (const auto& rigidBody : rigidBodies) {
    // The list dates from the last change of pose, and a body in it may have gone since.
    if (rigidBody) rigidBody->SetKinematic(false);
  }
}

void Vehicle::onPhysicsStep() {
  if (pushing) Pushable().AddForce(pushingForce);
}

bool Vehicle::IsVehicleEjectable() const { return currentPoseEjector && currentPoseEjector->IsEjectable(); }

}  // namespace kerflop
