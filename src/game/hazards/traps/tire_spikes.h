#pragma once

#include "game/environment/prop_base.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"

namespace kerflop {

/// A bridge of gnashing spikes that falls to pieces under the rider or his vehicle.
class TireSpikes : public PropBase {
  void onCreate() override;
  void onTrigger(Collider& other) override;

  Routine SetUpAuto();

  Ref<RigidBody> rb2;
  Ref<Collider> cl2;
  std::vector<Ref<RigidBody>> floorsRb2;  ///< Empty until every piece is gnashing.
};

}  // namespace kerflop
