#pragma once

#include "platform/physics/rigid_body.h"
#include "platform/scene/node.h"

namespace kerflop {

/// Shuttles between where it starts and a far end, at a steady speed.
class SlidingBlock : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void onStart() override;
  void onPhysicsStep() override;

  Vec3 delta{};     ///< From the start to the far end, in the world.
  float time = 0;   ///< Seconds there and back. Without any, the block stands still.
  float delay = 0;  ///< How far into that round it begins.

  Vec2 orgPos{};
  Vec2 toPos{};
  Ref<RigidBody> rigidBody;
  float elapsedTime = 0;
};

}  // namespace kerflop
