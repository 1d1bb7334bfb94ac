#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/object.h"
#include "platform/physics/pose.h"
#include "platform/physics/shape.h"

class b2Body;
class b2Fixture;

namespace kerflop {

class Collider;
class Node;
class RigidBody;

/// A collider's stand-in inside Box2D: its fixtures, brought up to date before each step and each query.
class ColliderProxy {
 public:
  /// What each fixture points back at.
  struct Piece {
    ColliderProxy* proxy;
    Shape shape;
    b2Fixture* fixture = nullptr;
  };

  explicit ColliderProxy(Collider& owner) : owner(owner) {}

  static ColliderProxy& Of(Collider& collider);

  Collider& Owner() const { return owner; }
  const Ref<RigidBody>& Body() const { return body; }

  /// Counts up with every entry into the world: an identity and an order that are the same in every run.
  std::uint32_t Serial() const { return serial; }

  void Enter();
  void Leave();
  void Invalidate() { stale = true; }
  void Sync();
  void DropFixtures();

  /// Whether any of its pieces overlaps one of `other`'s, as they stand in Box2D.
  bool Overlaps(const ColliderProxy& other) const;
  /// Has Box2D look again at which fixtures meet these.
  void Refilter() const;

 private:
  void Rebuild();
  void FollowNode();
  void WakeNeighbours() const;
  /// After a change of layer, of what it now meets it passes through those that it overlaps.
  void PassThroughNewlyMet(int formerLayer);

  /// Where the node stands on its body, or in the world when it is static.
  Pose Placement() const;

  Collider& owner;
  std::uint32_t seenVersion = 0;
  bool stale = true;
  std::uint32_t serial = 0;
  std::optional<int> builtLayer;
  Ref<RigidBody> body;
  b2Body* staticBody = nullptr;
  Pose placement;
  Vec2 scale;
  std::vector<Piece> pieces;
};

}  // namespace kerflop
