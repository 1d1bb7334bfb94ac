#pragma once

#include "platform/physics/joint.h"

namespace kerflop {

/// A joint that pulls its body towards the connected anchor with a force of at most `maxForce`, and lets it turn
/// freely. Whatever it holds may be kept back by what it cannot pass, and is then pulled on, never torn. It takes hold
/// of its body by the body's own origin, so its anchor is best left there.
class GripJoint : public Joint {
 public:
  float maxForce = 10000;

  void Describe(Fields& fields) override;

 private:
  b2Joint* Create(const JointLink& link) const override;
  void Update(b2Joint& joint) const override;
};

}  // namespace kerflop
