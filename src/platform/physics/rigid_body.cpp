/*
 * Keeps what the game asks of a body in `motion` and its settings, and tells the proxy when
 * something it has worked out no longer holds. Velocity and spin of exactly zero mean that the
 * body has none of its own, and the proxy's travel is reported instead. An impulse changes the
 * velocity at once, but its turning effect waits in `motion` until the centre of mass is known.
 */
#include "platform/physics/rigid_body.h"

#include "platform/physics/physics_world.h"
#include "platform/scene/fields.h"

namespace kerflop {
namespace {

// Keeps the division in `AddForce` finite when the mass is set to zero or less.
constexpr float kSmallestMass = 1e-4f;

}  // namespace

Ref<RigidBody> RigidBody::AtOrAbove(Ref<Node> node) {
  for (; node; node = node->Parent()) {
    const Ref<RigidBody> body = node->Get<RigidBody>();
    if (body && body->IsEnabled()) return body;
  }
  return {};
}

void RigidBody::SetKinematic(bool value) {
  if (kinematic == value) return;
  if (proxy.IsCarried()) {
    // What is dropped from a moving body flies on.
    motion.velocity = Velocity();
    motion.spin = AngularVelocity();
  }
  kinematic = value;
  // Comes after the velocities above are read, since they may be taken from the travel that this
  // discards.
  proxy.ForgetTravel();
  proxy.InvalidateSettings();
}

float RigidBody::Mass() const { return Clamped(mass, kSmallestMass, kLargestQuantity); }

void RigidBody::SetRotationFrozen(bool value) {
  freezeRotation = value;
  if (value) motion.spin = 0;
  proxy.InvalidateSettings();
}

void RigidBody::SetContinuous(bool value) {
  continuous = value;
  proxy.InvalidateSettings();
}

void RigidBody::SetMaterial(SharedPhysicsMaterial material) {
  surface.SetMaterial(std::move(material));
  // Colliders below the node may be using this material too, so the whole tree is marked.
  BodyProxy::InvalidateTree(GetNode());
}

Vec2 RigidBody::Velocity() const { return motion.velocity == Vec2() ? proxy.Travel().position : motion.velocity; }

void RigidBody::SetVelocity(Vec2 value) {
  motion.velocity = Bounded(RequireFinite(value));
  proxy.ForgetTravel();
}

float RigidBody::AngularVelocity() const {
  // Waiting impulses are not in `spin` yet, so the world is synced before it is read.
  if (motion.impulses != Load()) PhysicsWorld::Get().Sync();
  return motion.spin == 0 ? proxy.Travel().angle : motion.spin;
}

void RigidBody::SetAngularVelocity(float degreesPerSecond) {
  motion.spin = Bounded(RequireFinite(degreesPerSecond));
  // The spin set here replaces the turning effect of impulses still waiting.
  motion.impulses = {};
  proxy.ForgetTravel();
}

bool RigidBody::IsSleeping() const { return proxy.Handle() && !proxy.Handle()->IsAwake(); }

void RigidBody::AddForce(Vec2 force, ForceMode mode) {
  force = Bounded(RequireFinite(force), kLargestForce);
  if (kinematic) return;
  if (mode == ForceMode::Force) {
    motion.forces.linear += force;
  } else {
    // An impulse of 6 on a mass of 2 adds 3.
    SetVelocity(motion.velocity + force / Mass());
  }
}

void RigidBody::AddForceAt(Vec2 force, Vec2 worldPoint, ForceMode mode) {
  force = Bounded(RequireFinite(force), kLargestForce);
  const Vec2 arm = Bounded(RequireFinite(worldPoint) - Position());
  if (kinematic) return;
  AddForce(force, mode);
  LoadFor(mode).offCenter += force;
  // The moment is about the origin; `offCenter` lets `TorqueAbout` shift it later. A force (0, 2)
  // at arm (3, 0) gives 6, and about a centre at (1, 0) it gives 6 - 2 = 4.
  LoadFor(mode).moment += Cross(arm, force);
}

void RigidBody::AddTorque(float torque, ForceMode mode) {
  torque = Bounded(RequireFinite(torque), kLargestForce);
  if (!kinematic) LoadFor(mode).moment += torque;
}

void RigidBody::SetPosition(Vec2 position) {
  GetNode().SetPosition(position);
  // A move still waiting would carry the body away from here in the next step.
  motion.positionGoal.reset();
  proxy.Teleport({position, Rotation()});
}

void RigidBody::SetRotation(float degrees) {
  GetNode().SetRotation(degrees);
  motion.angleGoal.reset();
  proxy.Teleport({Position(), degrees});
}

void RigidBody::MovePosition(Vec2 position) { motion.positionGoal = Bounded(RequireFinite(position)); }

void RigidBody::MoveRotation(float degrees) { motion.angleGoal = Bounded(RequireFinite(degrees)); }

void RigidBody::Describe(Fields& fields) {
  fields.Add("kinematic", kinematic);
  fields.Add("mass", mass);
  fields.Add("centerOfMass", centerOfMass);
  fields.Add("gravityScale", gravityScale);
  fields.Add("linearDrag", linearDrag);
  fields.Add("angularDrag", angularDrag);
  fields.Add("freezeRotation", freezeRotation);
  fields.Add("continuous", continuous);
  surface.Describe(fields);
}

void RigidBody::Change(float& setting, float value) {
  // Stored unclamped, so `mass` may be zero or negative here; `Mass()` limits it when read.
  setting = RequireFinite(value);
  proxy.InvalidateSettings();
}

void RigidBody::onDisable() {
  proxy.Leave();
  motion = {};
}

}  // namespace kerflop
