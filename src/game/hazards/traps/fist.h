#pragma once

#include "platform/physics/rigid_body.h"
#include "platform/scene/node.h"

namespace kerflop {

/// A boxing glove on a spring, which punches when a trunk or a thigh comes in front of it.
class Fist : public Component {
  void onStart() override;
  void onTrigger(Collider& other) override;
  void onFrame() override;

  void UpdateS();

  static constexpr float orgS = 0.3f;   ///< The spring's y scale at rest.
  static constexpr float speed = 3.5f;  ///< Of that scale, each second.

  Ref<Node> spring;
  Ref<Node> hook;
  Ref<RigidBody> glove;
  bool hitting = false;
  float s = orgS;  ///< The spring's y scale.
  float d = 0;     ///< How fast it is changing.
};

}  // namespace kerflop
