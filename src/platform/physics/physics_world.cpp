#include "platform/physics/physics_world.h"

#include <box2d/b2_distance.h>

#include "platform/core/clock.h"
#include "platform/physics/joint.h"
#include "platform/physics/physics.h"

namespace kerflop {
namespace {

// Sub-steps hold a ragdoll together far better than more iterations do, and keep fast triggers from skipping a limb.
constexpr float kFewestSubSteps = 4;
constexpr float kMostSubSteps = 12;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

// Between steps a body is shown part of the way from one pose to the next, turning evenly about its origin. Its joints
// swing through arcs meanwhile, so a fast turn would show them torn open; a body that turns faster than this is shown
// as simulated, and so is all that is jointed to it.
constexpr float kSmoothestTurn = 60;

// Box2D stops a body at a wall without regard to its joints, which opens them by as much as the rest travels on.
constexpr float kJointedTravelPerSubStep = 0.1f;

// Speed alone does not foretell every tear: a limb struck by something that cannot yield (the ground, a kinematic
// hazard) is stopped or flung in one sub-step while the rest of the chain goes on, and the solver cannot hold the
// joints between them. A joint still opening past this is a sign of that, and the rest of the step is then taken in
// shorter sub-steps, halved each time down to the finest.
constexpr float kLoosestJoint = 0.1f;
constexpr float kFinestSubSteps = 48;

// A rider who flies faster than the regular sub-steps allow for (60 units a second) would strike a wall or a kinematic
// hazard by more than that in one sub-step. Where a jointed body is headed into one of them, fast enough to reach it
// within the step, the step is cut finer from just before it gets there: flying free, or sliding and rolling along a
// surface, opens no joint.
constexpr float kMostSubStepsToAWall = kFinestSubSteps;

// The solver spins bodies up too, and allows them more in a finer sub-step.
void LimitSpin(b2World& world) {
  for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
    if (body->GetType() != b2_dynamicBody || !body->IsAwake()) continue;
    if (const float spin = body->GetAngularVelocity(); std::abs(spin) > kFastestSpin) {
      body->SetAngularVelocity(std::copysign(kFastestSpin, spin));
    }
  }
}

int SubStepsFor(float speed, float step, float most) {
  return static_cast<int>(Clamped(std::ceil(speed * step / kJointedTravelPerSubStep), kFewestSubSteps, most));
}

/// How fast a fixture closes on one of a body that cannot yield, along the line between their nearest points, and how
/// soon it would reach it; none if not within `step`. Shapes that touch are still apart by their skins, which give
/// that line.
PhysicsWorld::Approach ApproachOf(b2Fixture& own, b2Fixture& other, float step) {
  b2Body& body = *own.GetBody();
  b2DistanceInput input;
  input.proxyA.Set(own.GetShape(), 0);
  input.proxyB.Set(other.GetShape(), 0);
  input.transformA = body.GetTransform();
  input.transformB = other.GetBody()->GetTransform();
  input.useRadii = false;
  b2SimplexCache cache;
  cache.count = 0;
  b2DistanceOutput nearest;
  b2Distance(&nearest, &cache, &input);
  // Cores that meet leave no direction to go by: the body is deep in the other, and counts as headed for it.
  if (nearest.distance < b2_epsilon) return {body.GetLinearVelocity().Length(), 0};
  const b2Vec2 across = nearest.pointB - nearest.pointA;
  const float speed = b2Dot(body.GetLinearVelocityFromWorldPoint(nearest.pointA) -
                                other.GetBody()->GetLinearVelocityFromWorldPoint(nearest.pointB),
                            across) /
                      nearest.distance;
  const float gap = std::max(0.0f, nearest.distance - input.proxyA.m_radius - input.proxyB.m_radius);
  if (speed <= 0 || speed * step < gap) return {};
  return {speed, gap / speed};
}

}  // namespace

PhysicsWorld::Approach PhysicsWorld::FastestApproachToAWall(b2Body& body, float step) {
  const float reach = body.GetLinearVelocity().Length() * step;
  Approach fastest;
  for (b2Fixture* own = body.GetFixtureList(); own; own = own->GetNext()) {
    if (own->IsSensor()) continue;
    b2AABB area = own->GetAABB(0);
    area.lowerBound -= b2Vec2(reach, reach);
    area.upperBound += b2Vec2(reach, reach);
    VisitFixtures(world, area, [&](b2Fixture& other) {
      if (other.GetBody() == &body || other.GetBody()->GetType() == b2_dynamicBody || other.IsSensor()) return;
      if (!static_cast<b2ContactFilter&>(contacts).ShouldCollide(own, &other)) return;
      fastest.Add(ApproachOf(*own, other, step));
    });
  }
  return fastest;
}

PhysicsWorld::SubSteps PhysicsWorld::PlanSubSteps(float step) {
  float fastest = 0;
  Approach toAWall;
  for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
    if (!body->GetJointList()) continue;
    const float speed = body->GetLinearVelocity().Length();
    fastest = std::max(fastest, speed);
    // No approach is faster than the body itself, unless what it meets comes towards it.
    if (body->GetType() == b2_dynamicBody && SubStepsFor(speed, step, kMostSubStepsToAWall) > kMostSubSteps) {
      toAWall.Add(FastestApproachToAWall(*body, step));
    }
  }
  const float regular = step / static_cast<float>(SubStepsFor(fastest, step, kMostSubSteps));
  const float nearAWall = step / static_cast<float>(SubStepsFor(toAWall.speed, step, kMostSubStepsToAWall));
  if (nearAWall >= regular) return {regular, regular, step};
  return {regular, nearAWall, std::max(0.0f, toAWall.after - nearAWall)};
}

namespace {

// A grip is meant to give way, and Box2D gives no anchors of its own for one.
float WidestJointGap(b2World& world) {
  float widestSquared = 0;
  for (b2Joint* joint = world.GetJointList(); joint; joint = joint->GetNext()) {
    if (joint->GetType() == e_motorJoint) continue;
    widestSquared = std::max(widestSquared, (joint->GetAnchorA() - joint->GetAnchorB()).LengthSquared());
  }
  return std::sqrt(widestSquared);
}

}  // namespace

PhysicsWorld::PhysicsWorld() : world(ToBox2D(Physics::kDefaultGravity)) {
  world.SetContactListener(&contacts);
  world.SetContactFilter(&contacts);
  world.SetAutoClearForces(false);
  const b2BodyDef definition;
  ground = world.CreateBody(&definition);
}

std::uint32_t PhysicsWorld::Add(BodyProxy& body) {
  bodies.push_back(&body);
  return ++lastSerial;
}

std::uint32_t PhysicsWorld::Add(ColliderProxy& collider) {
  colliders.push_back(&collider);
  return ++lastSerial;
}

void PhysicsWorld::ShowPoses(float progress) {
  ReadNodes();
  WriteNodes(progress);
}

void PhysicsWorld::Step() {
  const Clock& clock = Launch::State<Clock>();
  // Nodes move by frames, bodies by steps. The way to a node stands for all the time not yet simulated, and a follower
  // that covers only this step's share of it keeps an even speed.
  Simulate(clock.physicsStep, static_cast<float>(1 / (1 + clock.stepsDue)));
  WriteNodes(1);
  contacts.Deliver();
  BreakOverloadedJoints();
}

void PhysicsWorld::Sync() {
  ReadNodes();
  for (ColliderProxy* collider : colliders) collider->Sync();
  for (BodyProxy* body : bodies) body->ApplySettings();
}

void PhysicsWorld::PrepareQuery() {
  Sync();
  for (BodyProxy* body : bodies) body->StandAtNode();
}

std::span<ColliderProxy* const> PhysicsWorld::Overlapping(const Shape& shape, LayerMask layers) {
  const Box2DShape probe(shape);
  found.clear();
  VisitFixtures(world, probe.Bounds(), [&](b2Fixture& fixture) {
    ColliderProxy* collider = Findable(fixture, layers);
    if (collider &&
        b2TestOverlap(&probe.Get(), 0, fixture.GetShape(), 0, kIdentity, fixture.GetBody()->GetTransform())) {
      found.push_back(collider);
    }
  });
  std::ranges::sort(found, {}, &ColliderProxy::Serial);
  found.erase(std::unique(found.begin(), found.end()), found.end());
  return found;
}

ColliderProxy* PhysicsWorld::Findable(b2Fixture& fixture, LayerMask layers) {
  ColliderProxy* collider = OwnerOf<ColliderProxy::Piece>(fixture)->proxy;
  return (fixture.GetFilterData().categoryBits & layers.bits) && !collider->Owner().IsDoomed() ? collider : nullptr;
}

void PhysicsWorld::ReadNodes() {
  bool reordered = false;
  for (BodyProxy* body : bodies) {
    reordered |= body->FindCarrier();
    body->ReadNode();
  }
  if (reordered) std::ranges::sort(bodies, {}, &BodyProxy::Order);
}

void PhysicsWorld::WriteNodes(float progress) {
  for (BodyProxy* body : bodies) body->Show(progress);
}

void PhysicsWorld::Simulate(float step, float reach) {
  Sync();
  contacts.EndPassingOfThoseApart();
  steered.clear();
  for (BodyProxy* body : bodies) {
    if (body->BeginStep(step, reach)) steered.push_back(body);
  }
  breakable.clear();
  for (Joint* joint : joints) {
    joint->Sync();
    if (joint->IsBreakable()) breakable.push_back(joint);
  }

  const float finest = step / kFinestSubSteps;
  const SubSteps plan = PlanSubSteps(step);
  float duration = plan.regular;
  float widest = WidestJointGap(world);
  float done = 0;
  do {
    if (done + duration > plan.fineFrom) duration = std::min(duration, std::max(plan.fine, plan.fineFrom - done));
    // The last sub-step takes what is left, rather than leave a sliver for one more.
    if (step - done < duration * 1.5f) duration = step - done;
    done = std::min(step, done + duration);
    for (BodyProxy* body : steered) body->Steer(step > 0 ? done / step : 1, duration);
    const auto start = std::chrono::steady_clock::now();
    world.Step(duration, kVelocityIterations, kPositionIterations);
    solverTime += std::chrono::steady_clock::now() - start;
    LimitSpin(world);
    for (Joint* joint : breakable) joint->MeasureLoad(step);

    const float opened = std::exchange(widest, WidestJointGap(world));
    if (widest > kLoosestJoint && widest > opened) duration = std::max(duration / 2, finest);
  } while (done < step);
  world.ClearForces();
  for (BodyProxy* body : bodies) {
    body->EndStep(step);
    body->ShowUnsmoothed(false);
  }
  for (BodyProxy* body : bodies) {
    if (body->LastTurn() > kSmoothestTurn) ShowUnsmoothedWithAllJointedTo(*body);
  }
}

void PhysicsWorld::ShowUnsmoothedWithAllJointedTo(BodyProxy& fast) {
  group.assign(1, &fast);
  while (!group.empty()) {
    BodyProxy& body = *group.back();
    group.pop_back();
    if (body.IsShownUnsmoothed()) continue;
    body.ShowUnsmoothed(true);
    for (b2JointEdge* edge = body.Handle()->GetJointList(); edge; edge = edge->next) {
      if (auto* other = OwnerOf<BodyProxy>(*edge->other)) group.push_back(other);
    }
  }
}

// Hooks may have destroyed some of these joints by now, but their memory lasts the frame.
void PhysicsWorld::BreakOverloadedJoints() {
  for (Joint* joint : breakable) {
    if (joint->IsOverloaded() && joint->IsRunning() && !joint->IsDoomed()) joint->Break();
  }
}

}  // namespace kerflop
