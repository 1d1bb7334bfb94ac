#pragma once

#include "platform/core/transform.h"

namespace kerflop {

/// A place and an angle: all that a rigid body knows of a transform.
struct Pose {
  Vec2 position;
  float angle = 0;

  static Pose Of(const Transform& transform) { return {transform.position, transform.rotation}; }

  Pose ToWorld(const Pose& local) const { return {position + Rotated(local.position, angle), angle + local.angle}; }
  Pose ToLocal(const Pose& world) const { return {Rotated(world.position - position, -angle), world.angle - angle}; }

  bool operator==(const Pose&) const = default;
};

/// Does not look for the shortest turn.
inline Pose Lerp(const Pose& from, const Pose& to, float t) {
  return {Lerp(from.position, to.position, t), Lerp(from.angle, to.angle, t)};
}

/// The angle that points the same way as `angle` and lies nearest to `reference`.
inline float AngleNear(float reference, float angle) { return reference + DeltaAngle(reference, angle); }

// Re-parenting and nesting leave rounding noise in a node's pose, which these tell from a real change.

inline bool IsSameVector(Vec2 a, Vec2 b) {
  constexpr float kNoise = 1e-3f;
  return std::abs(a.x - b.x) < kNoise && std::abs(a.y - b.y) < kNoise;
}

inline bool IsSameAngle(float a, float b) {
  constexpr float kNoise = 1e-2f;
  return a == b || std::abs(DeltaAngle(a, b)) < kNoise;
}

inline bool IsSamePose(const Pose& a, const Pose& b) {
  return IsSameVector(a.position, b.position) && IsSameAngle(a.angle, b.angle);
}

}  // namespace kerflop
