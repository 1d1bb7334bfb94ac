#pragma once

#include "platform/physics/rigid_body.h"

namespace kerflop {

/// A drop of blood that stops dead at whatever it touches.
class BloodWithGround : public Component {
  void onCreate() override { rb2 = Get<RigidBody>(); }
  void onContact(const Contact&) override { rb2->SetVelocity(Vec2(0)); }

  Ref<RigidBody> rb2;
};

}  // namespace kerflop
