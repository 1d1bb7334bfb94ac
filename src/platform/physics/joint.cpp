#include "platform/physics/joint.h"

#include "platform/physics/joint_link.h"
#include "platform/physics/physics_world.h"
#include "platform/scene/fields.h"
#include "platform/scene/stage.h"

namespace kerflop {

void Joint::SetConnectedBody(Ref<RigidBody> body) {
  connectedBody = body;
  hadConnectedBody = static_cast<bool>(body);
  restAngle.reset();
  Unfit();
}

void Joint::SetAnchor(Vec2 value) {
  anchor = RequireFinite(value);
  Unfit();
}

Vec2 Joint::ConnectedAnchor() const {
  if (connectedAnchor) return *connectedAnchor;
  return fittedAnchor ? *fittedAnchor : ConnectedFrame().PointToLocal(GetNode().World().PointToWorld(anchor));
}

void Joint::SetConnectedAnchor(Vec2 value) {
  connectedAnchor = RequireFinite(value);
  Drop();
}

void Joint::SetAutoConfigureConnectedAnchor(bool value) {
  if (value == AutoConfiguresConnectedAnchor()) return;
  autoConfigure = value;
  if (value) {
    connectedAnchor.reset();
    Unfit();
  } else if (connectedBody) {
    Fit();
  }
}

void Joint::SetCollideConnected(bool value) {
  collideConnected = value;
  Drop();
}

float Joint::Gap() const {
  return Distance(GetNode().World().PointToWorld(anchor), ConnectedFrame().PointToWorld(ConnectedAnchor()));
}

void Joint::Describe(Fields& fields) {
  fields.Add("connectedBody", connectedBody);
  fields.Add("anchor", anchor);
  fields.Add("connectedAnchor", connectedAnchor);
  fields.Add("collideConnected", collideConnected);
  fields.Add("breakForce", breakForce);
  fields.Add("breakTorque", breakTorque);
}

float Joint::Twist() const { return restAngle ? AngleNear(MiddleAngle(), RelativeAngle() - *restAngle) : 0; }

// A joint to the world waits for its first step, because whoever made it may still be putting it in place.
void Joint::onCreate() {
  if (connectedBody) Fit();
}

void Joint::onEnable() { PhysicsWorld::Get().Add(*this); }

void Joint::onDisable() {
  Drop();
  PhysicsWorld::Get().Remove(*this);
}

// A joint made between frames is fitted to the bodies as the simulation has them, not as they are drawn: a tweened
// follower's node runs ahead of its body, and a leader's lags behind. Fitted to those, the joint would yank both at its
// first step, and several made at once would pull against each other and against the joints already there.
Vec2 Joint::AnchorAsSimulated() const {
  const auto fromShownToSimulated = [](RigidBody& body, Vec2 point, bool forward) {
    const Pose shown = Pose::Of(body.GetNode().World());
    const Pose simulated = BodyProxy::Of(body).StartOfNextStep();
    if (simulated == shown) return point;
    return forward ? simulated.ToWorld(shown.ToLocal({point})).position
                   : shown.ToWorld(simulated.ToLocal({point})).position;
  };
  Vec2 point = GetNode().World().PointToWorld(anchor);
  if (const Ref<RigidBody> own = RigidBody::AtOrAbove(GetNode())) point = fromShownToSimulated(*own, point, true);
  if (connectedBody) point = fromShownToSimulated(*connectedBody, point, false);
  return ConnectedFrame().PointToLocal(point);
}

float Joint::RelativeAngle() const {
  const Ref<RigidBody> own = RigidBody::AtOrAbove(GetNode());
  return (connectedBody ? connectedBody->Rotation() : 0) - (own ? own->Rotation() : GetNode().Rotation());
}

void Joint::Fit() {
  if (connectedBody) hadConnectedBody = true;
  if (!fittedAnchor) fittedAnchor = connectedAnchor ? *connectedAnchor : AnchorAsSimulated();
  if (!restAngle) {
    const Ref<RigidBody> own = RigidBody::AtOrAbove(GetNode());
    const float connected = connectedBody ? BodyProxy::Of(*connectedBody).StartOfNextStep().angle : 0;
    restAngle = DeltaAngle(0, connected - (own ? BodyProxy::Of(*own).StartOfNextStep().angle : GetNode().Rotation()));
  }
}

void Joint::Unfit() {
  if (autoConfigure) fittedAnchor.reset();
  if (IsRunning() && connectedBody) Fit();
  Drop();
}

void Joint::Sync() {
  if (handle &&
      !(IsSameVector(GetNode().World().scale, ownScale) && IsSameVector(ConnectedFrame().scale, connectedScale))) {
    Drop();
  }
  if (!handle && !IsDoomed()) Attach();
  if (handle) Update(*handle);
  loadForce = {};
  loadTorque = 0;
}

void Joint::Attach() {
  if (hadConnectedBody && !connectedBody) return;
  const Ref<RigidBody> ownBody = RigidBody::AtOrAbove(GetNode());
  b2Body* own = ownBody ? BodyProxy::Of(*ownBody).Handle() : nullptr;
  b2Body* connected = connectedBody ? BodyProxy::Of(*connectedBody).Handle() : &PhysicsWorld::Get().Ground();
  if (!own || !connected || own == connected) return;

  Fit();
  const Transform& frame = GetNode().World();
  ownScale = frame.scale;
  connectedScale = ConnectedFrame().scale;
  handle = Create({
      .own = *own,
      .connected = *connected,
      .ownAnchor = Pose::Of(ownBody->GetNode().World()).ToLocal({frame.PointToWorld(anchor)}).position,
      .connectedAnchor = ConnectedAnchor() * connectedScale,
      .zeroAngle = AngleNear(Degrees(connected->GetAngle() - own->GetAngle()) - Twist(), *restAngle),
      .collide = collideConnected,
  });
  handle->GetUserData().pointer = ToUserData(*this);
  own->SetAwake(true);
  connected->SetAwake(true);
}

void Joint::Drop() {
  if (!handle) return;
  b2Body* own = handle->GetBodyA();
  own->GetWorld()->DestroyJoint(std::exchange(handle, nullptr));
  // Box2D does not look again at a pair that it once kept apart for the joint's sake.
  for (b2Fixture* fixture = own->GetFixtureList(); fixture; fixture = fixture->GetNext()) fixture->Refilter();
}

// Each sub-step adds its impulse, spread over the whole step.
void Joint::MeasureLoad(float step) {
  loadForce += FromBox2D(handle->GetReactionForce(1 / step));
  loadTorque += handle->GetReactionTorque(1 / step);
}

bool Joint::IsOverloaded() const { return Length(loadForce) > breakForce || std::abs(loadTorque) > breakTorque; }

void Joint::Break() {
  Drop();
  Stage::SendJointBreak(GetNode(), *this);
  Destroy(*this);
}

}  // namespace kerflop
