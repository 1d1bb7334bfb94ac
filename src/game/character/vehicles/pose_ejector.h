#pragma once

#include <vector>

#include "platform/physics/joint.h"

namespace kerflop {

/// On a pose: cuts the joints that tie the rider to the vehicle, and throws him clear.
class PoseEjector : public Component {
 public:
  void Eject();
  bool IsEjectable() const { return !outsideJoints.empty(); }

  /// Forgets a joint that has broken by itself.
  void RefreshJoints(Joint& joint);

  void Describe(Fields& fields) override;

 private:
  void onStart() override;

  Vec3 ejectForce;                  ///< Acts for one physics step.
  Ref<RigidBody> pushEjectForceTo;  ///< Else the centre part.
  Ref<Node> relativeTo;             ///< The space that the force is given in; else the world.
  std::vector<Ref<Joint>> outsideJoints;
};

}  // namespace kerflop
