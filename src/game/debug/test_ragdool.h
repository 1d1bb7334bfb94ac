#pragma once

#include <vector>

#include "platform/physics/rigid_body.h"

namespace kerflop {

/// Each click kicks one of the bodies below it upwards, and the camera stays on `target`.
class testRagdool : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void onStart() override { rbs = GetNode().GetAllBelow<RigidBody>(); }
  void onFrame() override;

  float fc = 0;
  Ref<Node> target;
  std::vector<Ref<RigidBody>> rbs;
};

}  // namespace kerflop
