#pragma once

#include <string>

#include "platform/physics/rigid_body.h"

namespace kerflop {

class ParticleEffect;

/// A gadget that the rider wears on one limb, and that fires once.
class Kit : public Component {
 public:
  virtual void UseKit() { used = true; }
  bool IsKitUsable() const { return !used; }

  /// Takes a frame: the rider of a new vehicle or pose exists only from then on.
  void AttachToCurrentBody() { StartRoutine(DelaySS()); }

  void Describe(Fields& fields) override;

 protected:
  /// Shows the explosion in place of the casing, throws the limb away from the kit, and removes the kit soon after.
  void BlowUp(ParticleEffect& explosion, Node& casing, float impulse);

  // The limb that the kit is on, its body and its transform; all empty while the kit is not on a rider. In this engine
  // a node is its own transform, so `attachedTransform` is the same node as `attachedSceneObject`.
  Ref<Node> attachedSceneObject;
  Ref<RigidBody> attachedRigidBody;
  Ref<Node> attachedTransform;

 private:
  Routine DelaySS();

  std::string attachedPartName;
  Vec3 localPosition;
  Vec3 localEulerAngles;
  bool used = false;
};

}  // namespace kerflop
