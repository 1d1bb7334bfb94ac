#include "platform/physics/grip_joint.h"

#include "platform/physics/joint_link.h"
#include "platform/scene/fields.h"

namespace kerflop {
namespace {

// How much of the distance to its goal the grip makes up in each sub-step.
constexpr float kTakeUp = 0.3f;

}  // namespace

void GripJoint::Describe(Fields& fields) {
  Joint::Describe(fields);
  fields.Add("maxForce", maxForce);
}

// Box2D leads the second body's origin to a point given in the frame of the first, with a force of at most its limit.
b2Joint* GripJoint::Create(const JointLink& link) const {
  b2MotorJointDef definition;
  definition.bodyA = &link.connected;
  definition.bodyB = &link.own;
  definition.linearOffset = ToBox2D(link.connectedAnchor);
  definition.angularOffset = ToBox2DAngle(link.zeroAngle);
  definition.maxForce = Clamped(maxForce, 0, kLargestForce);
  definition.maxTorque = 0;
  definition.correctionFactor = kTakeUp;
  definition.collideConnected = link.collide;
  return link.own.GetWorld()->CreateJoint(&definition);
}

void GripJoint::Update(b2Joint& joint) const {
  static_cast<b2MotorJoint&>(joint).SetMaxForce(Clamped(maxForce, 0, kLargestForce));
}

}  // namespace kerflop
