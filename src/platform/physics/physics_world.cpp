#include "platform/physics/physics_world.h"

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

// The solver spins bodies up too, and allows them more in a finer sub-step.
void LimitSpin(b2World& world) {
  for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
    if (body->GetType() != b2_dynamicBody || !body->IsAwake()) continue;
    if (const float spin = body->GetAngularVelocity(); std::abs(spin) > kFastestSpin) {
      body->SetAngularVelocity(std::copysign(kFastestSpin, spin));
    }
  }
}

int CountSubSteps(b2World& world, float step) {
  float fastestSquared = 0;
  for (b2Joint* joint = world.GetJointList(); joint; joint = joint->GetNext()) {
    fastestSquared = std::max({fastestSquared, joint->GetBodyA()->GetLinearVelocity().LengthSquared(),
                               joint->GetBodyB()->GetLinearVelocity().LengthSquared()});
  }
  const float needed = std::ceil(std::sqrt(fastestSquared) * step / kJointedTravelPerSubStep);
  return static_cast<int>(Clamped(needed, kFewestSubSteps, kMostSubSteps));
}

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
  float duration = step / static_cast<float>(CountSubSteps(world, step));
  float widest = WidestJointGap(world);
  float done = 0;
  do {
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
