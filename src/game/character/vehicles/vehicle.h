#pragma once

#include <memory>
#include <vector>

#include "game/character/ragdoll/body.h"
#include "platform/physics/rigid_body.h"

namespace kerflop {

class PoseEjector;
class VehiclePart;

/// A ride with its rider's poses. All of it hangs where it was placed until the push.
class Vehicle : public Component {
 public:
  /// Lets everything go and shoves the chosen pushable. A strength of 0 is `minForce` and 1 is `maxForce`.
  virtual void Push(float normalizedForce);

  // These walk one ring through every pushable of every pose.
  void NextPushable();
  void PrevPushable();

  bool IsVehicleEjectable() const;

  /// The ragdoll of the active pose; there is one from the vehicle's first frame on.
  Ref<Body> body() const { return rider.get(); }

  void Describe(Fields& fields) override;

  std::vector<Ref<VehiclePart>> parts;
  Ref<PoseEjector> currentPoseEjector;

 protected:
  void onStart() override;

  std::vector<Ref<RigidBody>> rigidBodies;

 private:
  void onPhysicsStep() override;

  void CollectParts();
  void SwitchPose(int index, bool changerSkin);
  void NextPose();
  void PrevPose();
  void Activate();
  RigidBody& Pushable() const;
  void PointAtPushable() const;

  bool isSwitchPoseOnStart = true;  ///< Whether a new pose is dressed in the player's skin.
  float pushingDuration = -1;       ///< The push is spread over this long, if that is more than a physics step.
  Vec3 minForce;
  Vec3 maxForce;

  std::vector<Ref<Node>> poses;
  int poseIndex = 0;
  std::vector<Ref<RigidBody>> pushableRigidBodies;
  int pushableIndex = 0;
  std::unique_ptr<Body> rider;
  bool pushing = false;
  Vec2 pushingForce;
};

}  // namespace kerflop
