#pragma once

#include "platform/physics/rigid_body.h"
#include "platform/scene/node.h"

namespace kerflop {

/// A blade that hangs until a limb passes under it, then drops once.
class Guillotine : public Component {
  void onStart() override;
  void onTrigger(Collider& other) override;

  Ref<RigidBody> rigidBody;
};

}  // namespace kerflop
