#pragma once

#include <cstdint>
#include <vector>

#include "platform/physics/box2d_bridge.h"
#include "platform/physics/collider.h"

namespace kerflop {

/// Turns what Box2D says about fixtures during a step into hooks for colliders after it, one for each pair.
class ContactTracker : public b2ContactListener, public b2ContactFilter {
 public:
  /// Calls the hooks for the pairs that began to touch, in the order in which they did, then for those that parted.
  void Deliver();

  /// Lets the two pass through each other until they no longer overlap. Pushed apart, one would be wedged in whatever
  /// holds the other, as a part that comes off inside its rider is, and the solver would wind them up for ever.
  void LetPass(ColliderProxy& a, ColliderProxy& b);

  /// Lets those that have come apart meet again. Before each step.
  void EndPassingOfThoseApart();

 private:
  /// Two colliders that touch, or did at some time in this step.
  struct Pair {
    std::uint64_t key;
    Ref<Collider> a;
    Ref<Collider> b;
    bool isTrigger;
    int touchingPieces = 0;
  };

  /// The normal and the velocity are as `a` sees them.
  struct Meeting {
    Pair pair;
    Vec2 point;
    Vec2 normal;
    Vec2 relativeVelocity;
  };

  /// Two colliders that pass through each other for now.
  struct Passing {
    std::uint64_t key;
    Ref<Collider> a;
    Ref<Collider> b;
  };

  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;
  void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;

  /// Lets a body that a kinematic one presses against something unyielding slip through the kinematic one.
  bool ReleasePinched(b2Contact& contact);

  static void Announce(const Meeting& meeting);

  std::vector<Pair> pairs;  ///< Sorted by key.
  std::vector<Meeting> meetings;
  std::vector<Pair> partings;
  std::vector<Passing> passing;  ///< Sorted by key.
};

}  // namespace kerflop
