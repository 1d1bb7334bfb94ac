#pragma once

#include "platform/scene/node.h"

namespace kerflop {

/// Gives its node's body and colliders a shared material, three frames after it starts, and then removes itself.
class PhysicsMat2DSetter : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void onStart() override;

  void Apply();

  template <class T>
  void ApplyToFirst(bool wanted);

  bool all = false;
  bool rigidBody = false;
  bool boxCollider = false;
  bool circleCollider = false;
  bool polygonCollider = false;
  bool capsuleCollider = false;
  float friction = 0;
  float bounciness = 0;
};

}  // namespace kerflop
