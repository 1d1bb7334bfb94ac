/*
 * Answers spatial queries and forwards stepping and posing to PhysicsWorld. Overlap queries go
 * through InCircle, which brings bodies and colliders up to date with their nodes before it looks.
 * Raycast begins with such an overlap at its origin, and its ray relies on that preparation.
 */
#include "platform/physics/physics.h"

#include "platform/core/clock.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/constant_force.h"
#include "platform/physics/fixed_joint.h"
#include "platform/physics/grip_joint.h"
#include "platform/physics/hinge_joint.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/polygon_collider.h"
#include "platform/scene/templates.h"

namespace kerflop {
namespace {

class NearestHit : public b2RayCastCallback {
 public:
  NearestHit(LayerMask layers, float length) : layers(layers), length(length) {}

  std::optional<RaycastHit> hit;

 private:
  static constexpr float kPassThrough = -1;

  // Box2D reports fixtures in no set order. Returning the fraction clips the ray there, so later
  // reports are no farther and the last one kept is the nearest; -1 goes on as if the fixture were
  // not there.
  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
    const ColliderProxy* collider = PhysicsWorld::Findable(*fixture, layers);
    if (!collider) return kPassThrough;
    hit = {collider->Owner(), FromBox2D(point), FromBox2D(normal), fraction * length};
    return fraction;
  }

  LayerMask layers;
  float length;
};

// The span views a buffer of the world's that the next overlap query overwrites, so callers copy
// from it at once.
std::span<ColliderProxy* const> InCircle(Vec2 center, float radius, LayerMask layers) {
  const Shape circle = Shape::Circle(RequireFinite(center), Clamped(radius, 0, kLargestQuantity));
  PhysicsWorld& world = PhysicsWorld::Get();
  world.PrepareQuery();
  return world.Overlapping(circle, layers);
}

}  // namespace

Vec2 Physics::Gravity() { return FromBox2D(PhysicsWorld::Get().Box2D().GetGravity()); }

void Physics::SetGravity(Vec2 gravity) {
  b2World& world = PhysicsWorld::Get().Box2D();
  world.SetGravity(ToBox2D(RequireFinite(gravity)));
  // Gravity does not move sleeping bodies, so one at rest would ignore the change until something
  // woke it.
  for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) body->SetAwake(true);
}

std::vector<Ref<Collider>> Physics::OverlapCircleAll(Vec2 center, float radius, LayerMask layers) {
  std::vector<Ref<Collider>> colliders;
  for (const ColliderProxy* found : InCircle(center, radius, layers)) colliders.emplace_back(found->Owner());
  return colliders;
}

Ref<Collider> Physics::OverlapCircle(Vec2 center, float radius, LayerMask layers) {
  const auto found = InCircle(center, radius, layers);
  return found.empty() ? nullptr : &found.front()->Owner();
}

std::optional<RaycastHit> Physics::Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask layers) {
  direction = Normalized(RequireFinite(direction));
  // Box2D's ray cast does not report a shape that holds the ray's start. This also prepares the
  // world for the cast below, so it must come first.
  if (const Ref<Collider> around = OverlapCircle(origin, 0, layers)) return RaycastHit{around, origin, -direction};

  const float length = Clamped(distance, 0, kLargestQuantity);
  const b2Vec2 from = ToBox2D(origin);
  const b2Vec2 to = ToBox2D(origin + direction * length);
  NearestHit nearest(layers, length);
  // Box2D asserts that a ray has some length, so a distance of 0 ends here without a hit.
  if (b2DistanceSquared(from, to) > 0) PhysicsWorld::Get().Box2D().RayCast(&nearest, from, to);
  return nearest.hit;
}

void Physics::ShowTruePoses() { PhysicsWorld::Get().ShowPoses(1); }

void Physics::ShowInterpolatedPoses() {
  PhysicsWorld::Get().ShowPoses(static_cast<float>(Launch::State<Clock>().stepsDue));
}

void Physics::Step() { PhysicsWorld::Get().Step(); }

double Physics::SolverSeconds() { return PhysicsWorld::Get().SolverTime().count(); }

void RegisterPhysicsComponents() {
  Templates::Register<RigidBody, BoxCollider, CircleCollider, CapsuleCollider, PolygonCollider, HingeJoint, FixedJoint,
                      GripJoint, ConstantForce>();
}

}  // namespace kerflop
