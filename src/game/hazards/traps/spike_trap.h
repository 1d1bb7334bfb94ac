#pragma once

#include "game/environment/prop_base.h"
#include "platform/physics/rigid_body.h"

namespace kerflop {

/// Spikes that lie low until the push, and from then on jab for ever.
class SpikeTrap : public PropBase {
  void onCreate() override;
  void onFrame() override;

  Ref<RigidBody> spikeRb2;
  Ref<Node> movePos;
};

}  // namespace kerflop
