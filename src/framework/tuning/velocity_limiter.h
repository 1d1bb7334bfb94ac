#pragma once

#include <limits>

#include "platform/physics/rigid_body.h"

namespace kerflop::inline Lumenkit {

/// Caps the speed of the body on its node. It acts once a frame, so the body may be faster in between.
class VelocityLimiter final : public Component {
 public:
  /// 0 or less is no limit either.
  float maxVelocity = std::numeric_limits<float>::max();

  void Describe(Fields& fields) override;

 private:
  void onStart() override;
  void Limit();

  Ref<RigidBody> rigidBody;
};

}  // namespace kerflop::inline Lumenkit
