#pragma once

#include <box2d/box2d.h>

#include <cstdint>
#include <stdexcept>

#include "platform/physics/pose.h"
#include "platform/physics/shape.h"

// What crosses over to Box2D and back. Box2D aborts the program on a bad number, so every number passes through here.

namespace kerflop {

/// Beyond any coordinate, speed or coefficient that makes sense, yet far from overflowing when multiplied.
inline constexpr float kLargestQuantity = 1e6f;
inline constexpr float kLargestForce = 1e10f;

inline float Clamped(float value, float min, float max) {
  return std::clamp(std::isnan(value) ? 0.0f : value, min, max);
}
inline float Bounded(float value, float limit = kLargestQuantity) { return Clamped(value, -limit, limit); }
inline Vec2 Bounded(Vec2 v, float limit = kLargestQuantity) { return {Bounded(v.x, limit), Bounded(v.y, limit)}; }

/// Box2D turns a body by at most a quarter turn in one sub-step, so the finer a step is cut, the faster a body could
/// spin; and a step is cut finer wherever jointed bodies fly fast or strain. A dynamic body spins no faster than four
/// sub-steps of a 0.02 s step let it, 50 turns a second, however the step is cut and whatever the time scale. In
/// radians a second.
inline constexpr float kFastestSpin = b2_maxRotation * 4 / 0.02f;

/// For the setters that the game calls: a bad number is its mistake, and is reported where it was made.
template <class T>
T RequireFinite(T value) {
  if (!IsFinite(value)) throw std::invalid_argument("physics was given a number that is not finite");
  return value;
}

inline b2Vec2 ToBox2D(Vec2 v, float limit = kLargestQuantity) { return {Bounded(v.x, limit), Bounded(v.y, limit)}; }
inline float ToBox2DAngle(float degrees) { return Bounded(Radians(degrees)); }
inline Vec2 FromBox2D(b2Vec2 v) { return {v.x, v.y}; }
inline Pose PoseOf(const b2Body& body) { return {FromBox2D(body.GetPosition()), Degrees(body.GetAngle())}; }

inline const b2Transform kIdentity{b2Vec2(0, 0), b2Rot(0)};

/// Box2D's bodies, fixtures and joints each point back at the object that made them.
template <class T>
std::uintptr_t ToUserData(T& owner) {
  return reinterpret_cast<std::uintptr_t>(&owner);
}

template <class T, class Handle>
T* OwnerOf(Handle& handle) {
  // Box2D keeps the owner as a number.
  return reinterpret_cast<T*>(handle.GetUserData().pointer);  // NOLINT(performance-no-int-to-ptr)
}

/// A sound `Shape` in Box2D's form.
class Box2DShape {
 public:
  explicit Box2DShape(const Shape& shape);

  const b2Shape& Get() const { return isCircle ? static_cast<const b2Shape&>(circle) : polygon; }
  b2AABB Bounds() const;

 private:
  bool isCircle;
  b2CircleShape circle;
  b2PolygonShape polygon;
};

/// Calls `visit(b2Fixture&)` for every fixture that may reach into `area`.
template <class Visit>
void VisitFixtures(const b2World& world, const b2AABB& area, Visit visit) {
  struct Callback : b2QueryCallback {
    explicit Callback(Visit& visit) : visit(visit) {}
    bool ReportFixture(b2Fixture* fixture) override {
      visit(*fixture);
      return true;
    }
    Visit& visit;
  } callback(visit);
  world.QueryAABB(&callback, area);
}

}  // namespace kerflop
