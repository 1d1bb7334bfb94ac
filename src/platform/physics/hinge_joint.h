#pragma once

#include "platform/physics/joint.h"

namespace kerflop {

/// A joint that lets its body turn about the anchor. Its angle is 0 as authored, and grows as the own body turns
/// clockwise against the connected one.
class HingeJoint : public Joint {
 public:
  bool useLimits = false;
  float lowerAngle = 0;
  float upperAngle = 0;

  bool useMotor = false;
  float motorSpeed = 0;  ///< Degrees a second. At 0 the motor is a brake.
  float maxMotorTorque = 10000;

  /// Within half a turn of the middle of its limits.
  float Angle() const { return Twist(); }

  void Describe(Fields& fields) override;

 private:
  b2Joint* Create(const JointLink& link) const override;
  void Update(b2Joint& joint) const override;
  float MiddleAngle() const override;
};

}  // namespace kerflop
