#pragma once

#include <chrono>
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
  std::vector<Shape>& ShapeBuffer() { return shapeBuffer; }
  std::chrono::duration<double> SolverTime() const { return solverTime; }

 private:
  void ReadNodes();
  void WriteNodes(float progress);
  void Simulate(float step, float reach);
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
