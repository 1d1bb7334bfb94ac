// How a body is driven through one physics step.

#include "platform/core/clock.h"
#include "platform/physics/body_proxy.h"
#include "platform/physics/box2d_bridge.h"
#include "platform/physics/rigid_body.h"

namespace kerflop {
namespace {

// A body that would have to go faster than this has been put somewhere else, not moved there.
constexpr float kJumpSpeed = 200;
constexpr float kJumpSpin = 4000;

// Steering by less than this would only chase rounding noise, and keep bodies from sleeping.
constexpr float kLeastShift = 1e-4f;
constexpr float kLeastTurn = 1e-3f;

/// The velocity and spin that lead from one pose to another.
Pose RateBetween(const Pose& from, const Pose& to, float duration) {
  const Vec2 shift = to.position - from.position;
  const float turn = DeltaAngle(from.angle, to.angle);
  return {Length(shift) > kLeastShift ? shift / duration : Vec2(), std::abs(turn) > kLeastTurn ? turn / duration : 0};
}

bool IsJump(const Pose& rate) { return Length(rate.position) > kJumpSpeed || std::abs(rate.angle) > kJumpSpin; }

Pose PoseAfter(const b2Body& body, float duration) {
  const Vec2 center = FromBox2D(body.GetWorldCenter() + duration * body.GetLinearVelocity());
  const float angle = Degrees(body.GetAngle() + duration * body.GetAngularVelocity());
  return {center - Rotated(FromBox2D(body.GetLocalCenter()), angle), angle};
}

}  // namespace

Pose BodyProxy::StartOfNextStep() const {
  const Pose node = Pose::Of(GetNode().World());
  if (!body || fresh) return node;
  if (leads) return TruePose();
  // A follower is steered from where it is, unless its node has jumped away.
  return IsJump(RateBetween(pose, node, Time::PhysicsStep())) ? node : pose;
}

bool BodyProxy::BeginStep(float step, float reach) {
  RigidBody::Motion& motion = owner.motion;
  if (owner.freezeRotation && !owner.kinematic) motion.spin = 0;
  const bool moving = motion.positionGoal || motion.angleGoal;
  const bool led = std::exchange(leads, !owner.kinematic || moving || motion.velocity != Vec2() || motion.spin != 0);
  if (leads && !led) Teleport(Pose::Of(GetNode().World()));
  if (displaced) Place(pose);
  previous = pose;
  fresh = false;

  SetVelocities(motion.velocity, motion.spin);
  ApplyForces();
  return leads ? moving && PlanMove(step) : PlanFollow(step, reach);
}

void BodyProxy::Steer(float progress, float duration) {
  if (leads) {
    // Set anew for each sub-step, because joints and contacts wear a dynamic body's velocity down.
    if (owner.motion.positionGoal) body->SetLinearVelocity(ToBox2D(moveVelocity.position));
    if (owner.motion.angleGoal) body->SetAngularVelocity(ToBox2DAngle(moveVelocity.angle));
    return;
  }
  Pose goal = Lerp(routeStart, routeEnd, progress);
  if (const BodyProxy* above = Carrier()) goal = PoseAfter(*above->body, duration).ToWorld(goal);
  const Pose rate = RateBetween(PoseOf(*body), goal, duration);
  SetVelocities(rate.position, rate.angle);
}

void BodyProxy::EndStep(float step) {
  RigidBody::Motion& motion = owner.motion;
  pose = PoseOf(*body);
  if (owner.kinematic) {
    travel = {(pose.position - previous.position) / step, (pose.angle - previous.angle) / step};
  } else {
    if (!motion.positionGoal) motion.velocity = FromBox2D(body->GetLinearVelocity());
    if (!motion.angleGoal) motion.spin = Degrees(body->GetAngularVelocity());
  }
  motion.positionGoal.reset();
  motion.angleGoal.reset();
  teleported = false;
}

void BodyProxy::ApplyForces() {
  const RigidBody::Load forces = std::exchange(owner.motion.forces, {});
  if (forces == RigidBody::Load()) return;
  body->ApplyForceToCenter(ToBox2D(forces.linear, kLargestForce), true);
  const float torque = forces.TorqueAbout(FromBox2D(body->GetWorldCenter()) - pose.position);
  body->ApplyTorque(Bounded(torque, kLargestForce), true);
}

// Setting a velocity restarts Box2D's countdown to sleep, so one that has not changed is left alone.
void BodyProxy::SetVelocities(Vec2 velocity, float spin) {
  if (velocity != FromBox2D(body->GetLinearVelocity())) body->SetLinearVelocity(ToBox2D(velocity));
  if (spin != Degrees(body->GetAngularVelocity())) body->SetAngularVelocity(ToBox2DAngle(spin));
}

bool BodyProxy::PlanMove(float step) {
  const Pose goal{owner.motion.positionGoal.value_or(pose.position), owner.motion.angleGoal.value_or(pose.angle)};
  moveVelocity = RateBetween(pose, goal, step);
  if (IsJump(moveVelocity)) {
    Teleport(goal);
    moveVelocity = {};
  }
  return true;
}

bool BodyProxy::PlanFollow(float step, float reach) {
  const Pose target = Pose::Of(GetNode().World());
  const BodyProxy* above = Carrier();
  if (!(above && above->body->IsAwake()) && IsSamePose(target, pose)) return false;

  // A node that was moved in onPhysicsStep has been told where to be when this very step ends.
  if (seenVersion != GetNode().PoseVersion()) reach = 1;

  routeStart = above ? above->pose.ToLocal(pose) : pose;
  routeEnd = above ? Pose::Of(above->GetNode().World()).ToLocal(target) : target;
  routeEnd.angle = AngleNear(routeStart.angle, routeEnd.angle);
  if ((above && above->teleported) || IsJump(RateBetween(routeStart, routeEnd, step / reach))) {
    Teleport(above ? above->pose.ToWorld(routeEnd) : routeEnd);
    routeStart = routeEnd;
  }
  routeEnd = Lerp(routeStart, routeEnd, reach);
  return true;
}

}  // namespace kerflop
