/*
 * Welds the two bodies at their anchors, with no settings to refresh.
 */
#include "platform/physics/fixed_joint.h"

#include "platform/physics/joint_link.h"

namespace kerflop {

b2Joint* FixedJoint::Create(const JointLink& link) const { return link.Create<b2WeldJointDef>(); }

}  // namespace kerflop
