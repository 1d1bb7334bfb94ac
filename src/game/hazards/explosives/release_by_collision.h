#pragma once

#include "platform/physics/rigid_body.h"

namespace kerflop {

/// A carrier that lets go of the bodies directly below it when it is hit while moving fast.
class ReleaseByCollision : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void onCreate() override;
  void onContact(const Contact& contact) override;

  Ref<RigidBody> myRb2;
  std::vector<Ref<RigidBody>> tntRb2;  ///< One for each child; empty for a child that has none.
  float releaseTntForce = 0;           ///< The speed, along either axis, from which a knock spills the load.
};

}  // namespace kerflop
