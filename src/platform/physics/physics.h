#pragma once

#include <optional>
#include <vector>

#include "platform/physics/collider.h"
#include "platform/scene/layers.h"

namespace kerflop {

struct RaycastHit {
  Ref<Collider> collider;
  Vec2 point;
  Vec2 normal;
  float distance = 0;
};

/// The simulated world as a whole. Queries find the colliders that are switched on, triggers too, where they are now.
class Physics {
 public:
  static constexpr Vec2 kDefaultGravity{0, -19.62f};

  /// The strength of the engine's global gravity, a yardstick for speeds. It is not what bodies fall by.
  static constexpr float kGlobalGravityMagnitude = 9.81f;

  static Vec2 Gravity();
  static void SetGravity(Vec2 gravity);

  /// Every collider that reaches into the circle, in the order in which they were switched on.
  static std::vector<Ref<Collider>> OverlapCircleAll(Vec2 center, float radius, LayerMask layers = LayerMask::All());

  /// The first of those, if any.
  static Ref<Collider> OverlapCircle(Vec2 center, float radius, LayerMask layers = LayerMask::All());

  /// The nearest hit. A ray that starts inside a collider hits it there, facing back; one with no direction can do no
  /// more than that.
  static std::optional<RaycastHit> Raycast(Vec2 origin, Vec2 direction, float distance,
                                           LayerMask layers = LayerMask::All());

  // For the main loop: true poses before each step's hooks, and interpolated ones after the frame's last step.
  static void ShowTruePoses();
  static void ShowInterpolatedPoses();

  /// Simulates one step, and then calls the contact, trigger and joint-break hooks.
  static void Step();

  /// The real time that Box2D itself has spent stepping in this launch.
  static double SolverSeconds();
};

void RegisterPhysicsComponents();

}  // namespace kerflop
