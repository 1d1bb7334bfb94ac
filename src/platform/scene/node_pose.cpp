/*
 * Keeps the local pose as the stored truth and works out the world pose from it on demand. World
 * setters convert their argument through the parent's world pose and hand it to the local setters,
 * which check it, store it and mark the subtree stale. Reading a stale node's world pose brings
 * the stale nodes above it up to date first.
 */
#include <stdexcept>

#include "platform/scene/node.h"

namespace kerflop {
namespace {

const Transform kIdentity;

}  // namespace

void Node::SetPosition3(Vec3 position) {
  const Transform& above = ParentWorld();
  SetLocalPosition3({above.PointToLocal(Vec2(position)), position.z - above.z});
}

void Node::SetRotation(float degrees) {
  const Transform& above = ParentWorld();
  // Solves the sum in `UpdateWorld` for the local angle: under a mirrored parent at 30, a world
  // angle of 100 needs -70, since 30 - (-70) = 100.
  SetLocalRotation(above.IsMirrored() ? above.rotation - degrees : degrees - above.rotation);
}

void Node::SetPose(Vec2 position, float degrees) {
  SetLocalPosition(ParentWorld().PointToLocal(position));
  SetRotation(degrees);
}

void Node::SetLocalPosition3(Vec3 position) {
  RequireFinite(IsFinite(Vec2(position)) && IsFinite(position.z));
  if (std::exchange(localPosition, position) != position) InvalidateWorld();
}

void Node::SetLocalRotation(float degrees) {
  RequireFinite(IsFinite(degrees));
  if (std::exchange(localRotation, degrees) != degrees) InvalidateWorld();
}

void Node::SetLocalScale(Vec2 scale) {
  RequireFinite(IsFinite(scale));
  if (std::exchange(localScale, scale) != scale) InvalidateWorld();
}

const Transform& Node::ParentWorld() const { return parent ? parent->World() : kIdentity; }

void Node::UpdateWorld() const {
  const Transform& above = ParentWorld();
  const float rotation = above.rotation + (above.IsMirrored() ? -localRotation : localRotation);
  // Must come before `world.rotation` is overwritten, as the direction is worked out again only
  // when the angle differs from the old one.
  if (rotation != world.rotation) world.right = localRotation == 0 ? above.right : DirectionOf(rotation);
  world.rotation = rotation;
  world.position = above.PointToWorld(LocalPosition());
  world.z = above.z + localPosition.z;
  world.scale = above.scale * localScale;
  worldStale = false;
  ++poseVersion;
}

void Node::InvalidateWorld() {
  // A stale node has only stale nodes below it, so the walk can end here.
  if (std::exchange(worldStale, true)) return;
  for (const auto& child : children) child->InvalidateWorld();
}

void Node::RequireFinite(bool finite) const {
  if (!finite) throw std::domain_error("refused a pose for '" + name + "' that is not finite");
}

}  // namespace kerflop
