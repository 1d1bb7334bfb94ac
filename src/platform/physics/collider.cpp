/*
 * Answers questions about a collider's shape and passes changes of its settings on to its Box2D
 * proxy. Bounds, ClosestPoint and WouldTouchAny work on pieces that ShapesAt computes afresh from
 * the node's transform, not on the collider's own fixtures. A new material only marks the proxy
 * stale, while a trigger change takes it out of the world and back in.
 */
#include "platform/physics/collider.h"

#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/fields.h"

namespace kerflop {

void Collider::SetTrigger(bool value) {
  if (isTrigger == value) return;
  // Whatever it touches now, it begins to touch anew in the other way.
  if (IsRunning()) proxy.Leave();
  isTrigger = value;
  // Entering gives the proxy a new serial, so the contact tracker sees a new pair rather than the
  // old one going on.
  if (IsRunning()) proxy.Enter();
}

void Collider::SetMaterial(SharedPhysicsMaterial material) {
  surface.SetMaterial(std::move(material));
  proxy.Invalidate();
}

PhysicsMaterial Collider::EffectiveMaterial() const {
  const Ref<RigidBody> body = AttachedBody();
  return surface.Over(body ? body->EffectiveMaterial() : PhysicsMaterial());
}

Ref<RigidBody> Collider::AttachedBody() const { return RigidBody::AtOrAbove(GetNode()); }

Rect Collider::Bounds() const {
  const Transform& frame = GetNode().World();
  const auto shapes = ShapesAt(frame);
  if (shapes.empty()) return Rect::Around(frame.PointToWorld(offset), {});

  Rect bounds = shapes.front().Bounds();
  for (const Shape& shape : shapes.subspan(1)) {
    const Rect piece = shape.Bounds();
    bounds = bounds.Including(piece.min).Including(piece.max);
  }
  return bounds;
}

Vec2 Collider::ClosestPoint(Vec2 point) const {
  const Transform& frame = GetNode().World();
  std::optional<Vec2> closest;
  for (const Shape& shape : ShapesAt(frame)) {
    const Vec2 candidate = shape.ClosestPoint(point);
    if (!closest || Distance(point, candidate) < Distance(point, *closest)) closest = candidate;
  }
  return closest.value_or(frame.PointToWorld(offset));
}

bool Collider::IsTouchingAny(LayerMask layers) const { return WouldTouchAny(Vec2(), layers); }

bool Collider::WouldTouchAny(Vec2 shift, LayerMask layers) const {
  PhysicsWorld& world = PhysicsWorld::Get();
  // Comes before ShapesAt because a proxy that is rebuilt refills the same shape buffer, which
  // would overwrite the pieces walked below.
  world.PrepareQuery();
  const Ref<RigidBody> body = AttachedBody();
  Transform frame = GetNode().World();
  frame.position += shift;
  for (const Shape& shape : ShapesAt(frame)) {
    for (const ColliderProxy* found : world.Overlapping(shape, layers)) {
      // Without a body only the collider itself is left out, so another static collider on the
      // same node still counts.
      if (found != &proxy && !(body && found->Body() == body)) return true;
    }
  }
  return false;
}

void Collider::Describe(Fields& fields) {
  fields.Add("isTrigger", isTrigger);
  fields.Add("offset", offset);
  surface.Describe(fields);
}

std::span<const Shape> Collider::ShapesAt(Transform frame) const {
  std::vector<Shape>& shapes = PhysicsWorld::Get().ShapeBuffer();
  shapes.clear();
  // Only the position takes up the offset; rotation and scale stay in the frame for AppendShapes
  // to apply.
  frame.position = frame.PointToWorld(offset);
  AppendShapes(frame, shapes);
  std::erase_if(shapes, [](const Shape& shape) { return !shape.IsSound(); });
  return shapes;
}

}  // namespace kerflop
