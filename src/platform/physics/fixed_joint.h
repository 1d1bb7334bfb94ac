#pragma once

#include "platform/physics/joint.h"

namespace kerflop {

/// A joint that lets its body neither move nor turn against the connected one.
class FixedJoint : public Joint {
  b2Joint* Create(const JointLink& link) const override;
};

}  // namespace kerflop
