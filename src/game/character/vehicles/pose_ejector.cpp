/*
 * Keeps a list of the joints that lead out of a pose, and cuts them all on Eject before pushing
 * the rider away. The list alone decides whether ejecting is possible, so it shrinks when a limb's
 * joint breaks, and the eject button is refreshed after each change.
 */
#include "game/character/vehicles/pose_ejector.h"

#include "framework/core/contemplator.h"
#include "framework/core/transform_utility.h"
#include "game/character/ragdoll/body.h"
#include "game/character/ragdoll/body_part.h"
#include "game/run/run_screens.h"
#include "platform/scene/fields.h"

namespace kerflop {

void PoseEjector::Describe(Fields& fields) {
  fields.Add("ejectForce", ejectForce);
  fields.Add("pushEjectForceTo", pushEjectForceTo);
  fields.Add("relativeTo", relativeTo);
}

void PoseEjector::onStart() {
  const auto joints = GetNode().GetAllBelow<Joint>();
  for (const auto& joint : joints) {
    const Ref<RigidBody>& other = joint->ConnectedBody();
    if (other && other->GetNode().IsAtOrBelow(GetNode())) continue;
    outsideJoints.push_back(joint);
    if (const auto limb = joint->Get<BodyPart>()) {
      limb->onJointBreak.Connect(*this, [this](Joint& broken) { RefreshJoints(broken); });
    }
  }
  Contemplator::Log(fmt::format("Joints found: {}; Outside Joints found: {}", joints.size(), outsideJoints.size()));
}

void PoseEjector::RefreshJoints(Joint& joint) {
  std::erase(outsideJoints, Ref(joint));
  RunScreens::Get().SetEjectBt();
}

void PoseEjector::Eject() {
  if (!IsEjectable()) return;
  // The list is emptied before the button is refreshed, so IsEjectable is already false by then
  // and a second Eject does nothing.
  for (const auto& joint : std::exchange(outsideJoints, {})) {
    if (joint) joint->SetEnabled(false);
  }
  if (!pushEjectForceTo) pushEjectForceTo = FindChild<RigidBody>(*this, Body::centerPartName);
  pushEjectForceTo->AddForce(relativeTo ? relativeTo->World().VectorToWorld(Vec2(ejectForce)) : Vec2(ejectForce));
  RunScreens::Get().SetEjectBt();
}

}  // namespace kerflop
