#include "platform/physics/body_proxy.h"

#include "platform/physics/collider.h"
#include "platform/physics/joint.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body.h"

namespace kerflop {
namespace {

/// The inertia for each unit of mass, when no solid shape says otherwise.
constexpr float kShapelessSpread = 1;

/// Box2D subtracts the centre's offset from the inertia, and something must survive the rounding.
constexpr float kLeastSpread = 1e-4f;

/// After a greater turn, two hinged bodies may disagree about which way round they went.
constexpr float kSafeTurn = 90;

}  // namespace

BodyProxy& BodyProxy::Of(RigidBody& body) { return body.proxy; }

void BodyProxy::InvalidateTree(Node& node) {
  for (int i = 0; i < node.ComponentCount(); ++i) {
    Component* component = &node.ComponentAt(i);
    if (auto* collider = dynamic_cast<Collider*>(component)) ColliderProxy::Of(*collider).Invalidate();
    if (auto* rigidBody = dynamic_cast<RigidBody*>(component)) Of(*rigidBody).InvalidateCarrier();
  }
  for (int i = 0; i < node.ChildCount(); ++i) InvalidateTree(node.Child(i));
}

Pose BodyProxy::TruePose() const {
  Pose result = Pose::Of(GetNode().World());
  if (!leads) return result;
  if (IsSameVector(result.position, shown.position)) result.position = pose.position;
  if (IsSameAngle(result.angle, shown.angle)) result.angle = pose.angle;
  return result;
}

bool BodyProxy::IsCarried() const { return body && !leads && Carrier() && Carrier()->leads; }

bool BodyProxy::RidesOn(const BodyProxy& other) const {
  const BodyProxy* above = owner.kinematic ? Carrier() : nullptr;
  return above && (above == &other || above->RidesOn(other));
}

void BodyProxy::Enter() {
  PhysicsWorld& world = PhysicsWorld::Get();
  b2BodyDef definition;
  definition.type = owner.kinematic ? b2_kinematicBody : b2_dynamicBody;
  definition.userData.pointer = ToUserData(*this);
  body = world.Box2D().CreateBody(&definition);
  serial = world.Add(*this);
  fresh = settingsStale = true;
  pose = {};
  InvalidateTree(GetNode());
}

void BodyProxy::Leave() {
  DropJoints();
  while (b2Fixture* fixture = body->GetFixtureList()) OwnerOf<ColliderProxy::Piece>(*fixture)->proxy->DropFixtures();
  PhysicsWorld& world = PhysicsWorld::Get();
  world.Box2D().DestroyBody(std::exchange(body, nullptr));
  world.Remove(*this);
  leads = false;
  ForgetTravel();
  InvalidateTree(GetNode());
}

void BodyProxy::Teleport(Pose target) {
  if (!body) return;
  // Turning a body must not interrupt the smooth showing of its flight, nor moving it that of its spin. So a moved body
  // goes on being shown the way it was going, from its new place: were it shown standing there while it turns, the
  // limbs jointed to it, moved along with it, would be drawn torn open for the rest of the step.
  if (target.position != pose.position) {
    const Vec2 place = Bounded(target.position);
    previous.position += place - pose.position;
    pose.position = place;
  }
  if (!IsSameAngle(target.angle, pose.angle)) {
    const float turn = Bounded(DeltaAngle(pose.angle, target.angle));
    if (std::abs(turn) > kSafeTurn) DropJoints();
    previous.angle = pose.angle += turn;
  }
  shown = Pose::Of(GetNode().World());
  teleported = true;
  Place(pose);
  body->SetAwake(true);
}

void BodyProxy::ReadNode() {
  if (!fresh && (!leads || seenVersion == GetNode().PoseVersion())) return;
  seenVersion = GetNode().PoseVersion();
  if (const Pose now = TruePose(); now != pose) Teleport(now);
}

bool BodyProxy::FindCarrier() {
  if (!std::exchange(carrierStale, false)) return false;
  carrier = RigidBody::AtOrAbove(GetNode().Parent());
  depth = 0;
  for (Ref<Node> above = GetNode().Parent(); above; above = above->Parent()) ++depth;
  return true;
}

void BodyProxy::ApplySettings() {
  if (std::exchange(settingsStale, false)) {
    body->SetType(owner.kinematic ? b2_kinematicBody : b2_dynamicBody);
    body->SetFixedRotation(owner.freezeRotation);
    body->SetBullet(owner.continuous);
    body->SetGravityScale(Bounded(owner.gravityScale));
    body->SetLinearDamping(Clamped(owner.linearDrag, 0, kLargestQuantity));
    body->SetAngularDamping(Clamped(owner.angularDrag, 0, kLargestQuantity));
    body->SetAwake(true);
    ApplyMass();
  }

  RigidBody::Motion& motion = owner.motion;
  if (motion.impulses == RigidBody::Load()) return;
  if (!owner.kinematic && !owner.freezeRotation) {
    const float inertia = body->GetInertia() - body->GetMass() * body->GetLocalCenter().LengthSquared();
    const float twist = motion.impulses.TorqueAbout(FromBox2D(body->GetWorldCenter()) - pose.position);
    motion.spin = Bounded(motion.spin + Degrees(twist / inertia), Degrees(kFastestSpin));
  }
  motion.impulses = {};
}

void BodyProxy::StandAtNode() {
  if (leads) return;
  const Pose now = Pose::Of(GetNode().World());
  if (IsSamePose(now, PoseOf(*body))) return;
  Place(now);
  displaced = true;
}

void BodyProxy::Show(float progress) {
  Node& node = GetNode();
  if (leads) {
    const Pose wanted = progress < 1 && !unsmoothed ? Lerp(previous, pose, progress) : pose;
    // The node also needs setting when a body above it has dragged it along.
    if (wanted != shown || seenVersion != node.PoseVersion()) {
      node.SetPose(wanted.position, DeltaAngle(0, wanted.angle));
      shown = wanted;
    }
  }
  seenVersion = node.PoseVersion();
}

Node& BodyProxy::GetNode() const { return owner.GetNode(); }

BodyProxy* BodyProxy::Carrier() const { return carrier && carrier->proxy.body ? &carrier->proxy : nullptr; }

void BodyProxy::Place(const Pose& target) {
  body->SetTransform(ToBox2D(target.position), ToBox2DAngle(target.angle));
  displaced = false;
}

void BodyProxy::DropJoints() {
  while (b2JointEdge* edge = body->GetJointList()) OwnerOf<Joint>(*edge->joint)->Drop();
}

// The mass is given; the solid shapes only say how it is spread.
void BodyProxy::ApplyMass() {
  float area = 0;
  float areaInertia = 0;
  Vec2 moment;
  for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
    if (fixture->IsSensor()) continue;
    b2MassData piece;
    fixture->GetShape()->ComputeMass(&piece, 1);
    area += piece.mass;
    areaInertia += piece.I;
    moment += FromBox2D(piece.center) * piece.mass;
  }
  const Vec2 centroid = area > 0 ? moment / area : Vec2();
  const float ownSpread = area > 0 ? areaInertia / area - Dot(centroid, centroid) : kShapelessSpread;
  const Vec2 center = owner.centerOfMass ? *owner.centerOfMass * owner.GetNode().World().scale : centroid;
  // Box2D takes the inertia about the body's origin.
  const float offset = Dot(center, center);
  const float spread = offset + std::max(ownSpread, kLeastSpread * (1 + offset));
  const b2MassData data{owner.Mass(), ToBox2D(center), owner.Mass() * spread};
  body->SetMassData(&data);
}

}  // namespace kerflop
