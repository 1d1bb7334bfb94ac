#pragma once

#include <vector>

#include "platform/core/log.h"
#include "platform/physics/fixed_joint.h"
#include "platform/physics/hinge_joint.h"

namespace kerflop {

/// Lists the joints below its node, for a look in the debugger.
class FindObject : public Component {
 public:
  std::vector<Ref<HingeJoint>> HJ;
  std::vector<Ref<FixedJoint>> FJ;
  std::vector<Ref<Node>> totalChild;

  void FindAllComponent() {}

 private:
  void onCreate() override {
    Log::Info("FindObject is collecting joints.");
    HJ = GetNode().GetAllBelow<HingeJoint>();
    FJ = GetNode().GetAllBelow<FixedJoint>();
  }
};

}  // namespace kerflop
