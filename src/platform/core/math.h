#pragma once

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

// Angles are in degrees and grow counter-clockwise; y points up.

namespace kerflop {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr Vec2 kRight{1, 0};
inline constexpr Vec2 kUp{0, 1};

constexpr float Radians(float degrees) { return degrees * (kPi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / kPi); }
constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

/// `t` is not clamped.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

/// The shortest turn from one angle to another, in -180..180.
inline float DeltaAngle(float from, float to) { return std::remainder(to - from, 360.0f); }

/// Turns the shortest way; `t` is clamped to 0..1.
inline float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

inline float Length(Vec2 v) { return glm::length(v); }
inline float Distance(Vec2 a, Vec2 b) { return glm::distance(a, b); }
inline float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// A quarter turn counter-clockwise.
inline Vec2 Perpendicular(Vec2 v) { return {-v.y, v.x}; }

inline Vec2 DirectionOf(float angle) { return {std::cos(Radians(angle)), std::sin(Radians(angle))}; }
inline float AngleOf(Vec2 direction) { return Degrees(std::atan2(direction.y, direction.x)); }

inline Vec2 Rotated(Vec2 v, float angle) {
  const Vec2 right = DirectionOf(angle);
  return right * v.x + Perpendicular(right) * v.y;
}

/// The unit vector, or zero for a vector too short to have a direction.
template <glm::length_t N>
glm::vec<N, float> Normalized(const glm::vec<N, float>& v) {
  constexpr float kShortest = 1e-5f;
  const float length = glm::length(v);
  return length > kShortest ? v / length : glm::vec<N, float>(0);
}

inline bool IsFinite(float value) { return std::isfinite(value); }
inline bool IsFinite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

/// An axis-aligned rectangle; its edges count as inside.
struct Rect {
  Vec2 min;
  Vec2 max;

  static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) / 2.0f; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool Overlaps(const Rect& r) const {
    return min.x <= r.max.x && r.min.x <= max.x && min.y <= r.max.y && r.min.y <= max.y;
  }
  Vec2 ClosestPoint(Vec2 p) const { return glm::clamp(p, min, max); }
  Rect Including(Vec2 p) const { return {glm::min(min, p), glm::max(max, p)}; }
  Rect Expanded(float margin) const { return {min - margin, max + margin}; }

  bool operator==(const Rect&) const = default;
};

}  // namespace kerflop
