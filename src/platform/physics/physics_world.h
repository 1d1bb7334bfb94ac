#pragma once

#include <chrono>
#include <limits>
#include <span>
#include <vector>

#include "platform/core/launch.h"
#include "platform/physics/body_proxy.h"
#include "platform/physics/box2d_bridge.h"
#include "platform/physics/contact_tracker.h"
#include "platform/scene/layers.h"

namespace kerflop {

class Joint;

/// The launch's Box2D world, and all that is in it. For this folder's use; the game talks to `Physics`.
///
/// The components hold the truth and may be changed at any time; Box2D is told just before it steps or is asked. No
/// game code runs while it steps, or while the lists here are being walked.
class PhysicsWorld {
 public:
  PhysicsWorld();

  static PhysicsWorld& Get() { return Launch::State<PhysicsWorld>(); }

  b2World& Box2D() { return world; }

  /// What a joint without a connected body holds on to.
  b2Body& Ground() { return *ground; }

  // Bodies and colliders get a serial number.
  std::uint32_t Add(BodyProxy& body);
  std::uint32_t Add(ColliderProxy& collider);
  void Add(Joint& joint) { joints.push_back(&joint); }
  void Remove(BodyProxy& body) { std::erase(bodies, &body); }
  void Remove(ColliderProxy& collider) { std::erase(colliders, &collider); }
  void Remove(Joint& joint) { std::erase(joints, &joint); }

  /// Puts the nodes that far between their poses before and after the last step.
  void ShowPoses(float progress);

  void Step();

  /// Brings Box2D's bodies and fixtures up to date.
  void Sync();

  /// The same, and puts every body where queries are to find it.
  void PrepareQuery();

  /// The colliders that reach into `shape`, oldest first. The list lasts until the next call.
  std::span<ColliderProxy* const> Overlapping(const Shape& shape, LayerMask layers);

  /// The collider of a fixture, if a query on those layers is to find it.
  static ColliderProxy* Findable(b2Fixture& fixture, LayerMask layers);

  ContactTracker& Contacts() { return contacts; }

  /// A body closing on something at `speed`, which it reaches `after` that many seconds. The fastest counts, and the
  /// soonest.
  struct Approach {
    float speed = 0;
    float after = std::numeric_limits<float>::infinity();

    void Add(const Approach& other) {
      speed = std::max(speed, other.speed);
      if (other.speed > 0) after = std::min(after, other.after);
    }
  };
  std::vector<Shape>& ShapeBuffer() { return shapeBuffer; }
  std::chrono::duration<double> SolverTime() const { return solverTime; }

 private:
  void ReadNodes();
  void WriteNodes(float progress);
  void Simulate(float step, float reach);
  /// How long a step's sub-steps are: regular ones, and finer ones from where a fast body is about to strike a wall.
  struct SubSteps {
    float regular;
    float fine;
    float fineFrom;
  };
  SubSteps PlanSubSteps(float step);
  Approach FastestApproachToAWall(b2Body& body, float step);
  void BreakOverloadedJoints();
  void ShowUnsmoothedWithAllJointedTo(BodyProxy& fast);

  ContactTracker contacts;
  b2World world;
  b2Body* ground;
  std::uint32_t lastSerial = 0;
  std::chrono::steady_clock::duration solverTime{};

  std::vector<BodyProxy*> bodies;  ///< In their `Order`, once the nodes have been read.
  std::vector<ColliderProxy*> colliders;
  std::vector<Joint*> joints;

  // Kept only for their memory.
  std::vector<BodyProxy*> steered;
  std::vector<Joint*> breakable;
  std::vector<ColliderProxy*> found;
  std::vector<BodyProxy*> group;
  std::vector<Shape> shapeBuffer;
};

}  // namespace kerflop
