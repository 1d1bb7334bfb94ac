/*
 * Mirrors one collider as Box2D fixtures, hung on the attached body or, without one, on a static
 * body that the proxy owns. Changes only set the stale flag; Sync does the work later, either
 * moving the static body or dropping and rebuilding the fixtures. Since a rebuild replaces the
 * fixtures, it also wakes sleeping bodies and settles what a change of layer has put in the way.
 */
#include "platform/physics/collider_proxy.h"

#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body.h"

namespace kerflop {

static_assert(Layers::kCount <= 16, "Box2D filters with sixteen bits");

ColliderProxy& ColliderProxy::Of(Collider& collider) { return collider.proxy; }

void ColliderProxy::Enter() {
  serial = PhysicsWorld::Get().Add(*this);
  stale = true;
}

void ColliderProxy::Leave() {
  DropFixtures();
  PhysicsWorld::Get().Remove(*this);
}

void ColliderProxy::Sync() {
  const Node& node = owner.GetNode();
  // The pose version is the cheap way out: an unmoved node with nothing stale costs one
  // comparison.
  if (!stale && seenVersion == node.PoseVersion()) return;
  seenVersion = node.PoseVersion();
  if (!stale) FollowNode();
  // Not an else: FollowNode sets the flag itself when moving is not enough.
  if (stale) Rebuild();
}

void ColliderProxy::DropFixtures() {
  for (const Piece& piece : pieces) piece.fixture->GetBody()->DestroyFixture(piece.fixture);
  pieces.clear();
  // The static body goes last, since the loop above still reaches it through its fixtures.
  if (staticBody) PhysicsWorld::Get().Box2D().DestroyBody(std::exchange(staticBody, nullptr));
  if (body) BodyProxy::Of(*body).InvalidateSettings();
  body = nullptr;
  stale = true;
}

void ColliderProxy::FollowNode() {
  // Scale is baked into the fixtures' shapes, so a new one calls for a rebuild.
  stale = !IsSameVector(owner.GetNode().World().scale, scale);
  const Pose now = Placement();
  if (stale || IsSamePose(now, placement)) return;
  // On a rigid body the placement is baked into the fixtures too. It is relative to that body, so
  // moving both together changes nothing here.
  if (!staticBody) return Invalidate();

  placement = now;
  // Woken at the old place and again at the new one: a body resting on the collider has to fall,
  // and one it arrives at has to notice.
  WakeNeighbours();
  staticBody->SetTransform(ToBox2D(now.position), ToBox2DAngle(now.angle));
  WakeNeighbours();
}

void ColliderProxy::Rebuild() {
  DropFixtures();
  const Node& node = owner.GetNode();
  body = owner.AttachedBody();
  b2Body* host = body ? BodyProxy::Of(*body).Handle() : nullptr;
  // The flag is still set from DropFixtures, so each later Sync tries again.
  if (body && !host) return;  // Its body is still waiting for onEnable.

  stale = false;
  placement = Placement();
  scale = node.World().scale;
  // A static collider's shapes are built around the origin, because its b2Body carries position
  // and angle.
  Transform frame{.scale = scale};
  if (host) {
    frame = {placement.position, 0, placement.angle, scale, DirectionOf(placement.angle)};
    host->SetAwake(true);
    BodyProxy::Of(*body).InvalidateSettings();
  } else {
    b2BodyDef definition;
    definition.position = ToBox2D(placement.position);
    definition.angle = ToBox2DAngle(placement.angle);
    host = staticBody = PhysicsWorld::Get().Box2D().CreateBody(&definition);
  }

  const PhysicsMaterial material = owner.EffectiveMaterial();
  b2FixtureDef definition;
  definition.friction = Clamped(material.friction, 0, kLargestQuantity);
  definition.restitution = Clamped(material.bounciness, 0, kLargestQuantity);
  definition.isSensor = owner.IsTrigger();
  definition.filter.categoryBits = static_cast<std::uint16_t>(LayerMask::Of(node.Layer()).bits);
  definition.filter.maskBits = static_cast<std::uint16_t>(Layers::MetBy(node.Layer()).bits);

  // All pieces are stored before any fixture is made: the fixtures keep pointers to them, and a
  // growing vector would move them.
  for (const Shape& shape : owner.ShapesAt(frame)) pieces.push_back({this, shape});
  for (Piece& piece : pieces) {
    const Box2DShape shape(piece.shape);
    definition.shape = &shape.Get();
    definition.userData.pointer = ToUserData(piece);
    piece.fixture = host->CreateFixture(&definition);
  }
  if (staticBody) WakeNeighbours();
  // The layer outlives DropFixtures and Leave, so a change made while switched off counts as well.
  // The first build has no former layer and skips this.
  if (builtLayer && *builtLayer != node.Layer()) PassThroughNewlyMet(*builtLayer);
  builtLayer = node.Layer();
}

bool ColliderProxy::Overlaps(const ColliderProxy& other) const {
  for (const Piece& mine : pieces) {
    for (const Piece& theirs : other.pieces) {
      if (b2TestOverlap(mine.fixture->GetShape(), 0, theirs.fixture->GetShape(), 0,
                        mine.fixture->GetBody()->GetTransform(), theirs.fixture->GetBody()->GetTransform())) {
        return true;
      }
    }
  }
  return false;
}

void ColliderProxy::Refilter() const {
  for (const Piece& piece : pieces) piece.fixture->Refilter();
}

// Triggers are left out: one that a change of layer puts around something is meant to go off.
void ColliderProxy::PassThroughNewlyMet(int formerLayer) {
  const LayerMask metBefore = Layers::MetBy(formerLayer);
  ContactTracker& contacts = PhysicsWorld::Get().Contacts();
  b2ContactFilter& filter = contacts;
  for (const Piece& piece : pieces) {
    if (piece.fixture->IsSensor()) continue;
    VisitFixtures(PhysicsWorld::Get().Box2D(), piece.fixture->GetAABB(0), [&](b2Fixture& near) {
      ColliderProxy& other = *OwnerOf<Piece>(near)->proxy;
      if (near.GetBody() == piece.fixture->GetBody() || near.IsSensor()) return;
      // What the former layer already met keeps colliding as before.
      if (near.GetFilterData().categoryBits & metBefore.bits) return;
      // The visit goes by bounding boxes alone, so the real shapes are tested before the pair is
      // let pass.
      if (filter.ShouldCollide(piece.fixture, &near) && Overlaps(other)) contacts.LetPass(*this, other);
    });
  }
}

// Box2D never tests a static fixture against a sleeping one, so it would miss one that has just arrived or left.
void ColliderProxy::WakeNeighbours() const {
  for (const Piece& piece : pieces) {
    const auto met = piece.fixture->GetFilterData().maskBits;
    VisitFixtures(*staticBody->GetWorld(), piece.fixture->GetAABB(0), [&](b2Fixture& near) {
      if (near.GetFilterData().categoryBits & met) near.GetBody()->SetAwake(true);
    });
  }
}

Pose ColliderProxy::Placement() const {
  const Node& node = owner.GetNode();
  if (!body) return Pose::Of(node.World());
  const Node& bodyNode = body->GetNode();
  // A collider on the body's own node sits at the identity pose. With an unturned body at {5, 0},
  // a child node at {7, 1} gives {2, 1}.
  return &bodyNode == &node ? Pose() : Pose::Of(bodyNode.World()).ToLocal(Pose::Of(node.World()));
}

}  // namespace kerflop
