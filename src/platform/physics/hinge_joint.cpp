/*
 * Makes a bare Box2D revolute joint and leaves its limits and motor to Update, which Joint::Sync
 * calls right after attaching and again before each step.
 */
#include "platform/physics/hinge_joint.h"

#include "platform/physics/joint_link.h"
#include "platform/scene/fields.h"

namespace kerflop {

void HingeJoint::Describe(Fields& fields) {
  Joint::Describe(fields);
  fields.Add("useLimits", useLimits);
  fields.Add("lowerAngle", lowerAngle);
  fields.Add("upperAngle", upperAngle);
  fields.Add("useMotor", useMotor);
  fields.Add("motorSpeed", motorSpeed);
  fields.Add("maxMotorTorque", maxMotorTorque);
}

b2Joint* HingeJoint::Create(const JointLink& link) const { return link.Create<b2RevoluteJointDef>(); }

// Box2D's setters wake the bodies only for a value that is new.
void HingeJoint::Update(b2Joint& joint) const {
  auto& hinge = static_cast<b2RevoluteJoint&>(joint);
  const float lower = ToBox2DAngle(lowerAngle);
  const float upper = ToBox2DAngle(upperAngle);
  hinge.EnableLimit(useLimits);
  // Box2D asserts that the lower limit does not exceed the upper, so 30 and -10 go in as -10 and
  // 30.
  hinge.SetLimits(std::min(lower, upper), std::max(lower, upper));
  hinge.EnableMotor(useMotor);
  hinge.SetMotorSpeed(ToBox2DAngle(motorSpeed));
  hinge.SetMaxMotorTorque(Clamped(maxMotorTorque, 0, kLargestForce));
}

// Twist reports angles around this: limits of 170 and 250 give 210, so a turn of 200 is not read
// as -160.
float HingeJoint::MiddleAngle() const { return useLimits ? Bounded((lowerAngle + upperAngle) / 2) : 0; }

}  // namespace kerflop
