#pragma once

#include <vector>

#include "platform/physics/collider_proxy.h"
#include "platform/physics/physics_material.h"
#include "platform/scene/layers.h"
#include "platform/scene/node.h"

namespace kerflop {

class RigidBody;

/// A shape that things bump into or, as a trigger, pass through and set off. It is part of the nearest body at or above
/// its node, and static without one. Two colliders meet only if their layers do and one of them is on a dynamic body.
class Collider : public Component {
 public:
  bool IsTrigger() const { return isTrigger; }
  void SetTrigger(bool value);

  /// Like all its measures, in the node's own space.
  Vec2 Offset() const { return offset; }
  void SetOffset(Vec2 value) { Change(offset, value); }

  const SharedPhysicsMaterial& Material() const { return surface.Material(); }
  void SetMaterial(SharedPhysicsMaterial material);

  /// The friction and bounciness in force, wherever they come from.
  PhysicsMaterial EffectiveMaterial() const;

  /// Empty for a static collider.
  Ref<RigidBody> AttachedBody() const;

  // These three answer for the shape where its node stands now, even while it is switched off.

  Rect Bounds() const;

  /// `point` itself when it is inside.
  Vec2 ClosestPoint(Vec2 point) const;

  /// Whether it overlaps any collider on those layers, triggers included, that is not part of the same body.
  bool IsTouchingAny(LayerMask layers = LayerMask::All()) const;

  /// The same, for the shape as it would stand with its node moved by `shift`: whether there is room for it there.
  bool WouldTouchAny(Vec2 shift, LayerMask layers = LayerMask::All()) const;

  void Describe(Fields& fields) override;

 protected:
  /// Sets a field that the shape depends on.
  template <class T>
  void Change(T& field, T value) {
    if (field == value) return;
    field = std::move(value);
    proxy.Invalidate();
  }

 private:
  friend class ColliderProxy;

  /// Adds its convex pieces, as they lie when `frame` stands for the node moved by the offset.
  virtual void AppendShapes(const Transform& frame, std::vector<Shape>& shapes) const = 0;

  /// The sound pieces for a node that stands at `frame`. They last until the next call on any collider.
  std::span<const Shape> ShapesAt(Transform frame) const;

  void onEnable() override { proxy.Enter(); }
  void onDisable() override { proxy.Leave(); }
  void onReparent() override { proxy.Invalidate(); }
  void onLayerChange() override { proxy.Invalidate(); }

  bool isTrigger = false;
  Vec2 offset;
  Surface surface;
  ColliderProxy proxy{*this};
};

}  // namespace kerflop
