#include "platform/physics/contact_tracker.h"

#include "platform/physics/contact.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/stage.h"

namespace kerflop {
namespace {

const ColliderProxy::Piece& PieceOf(b2Fixture* fixture) { return *OwnerOf<ColliderProxy::Piece>(*fixture); }

std::uint64_t KeyOf(const ColliderProxy& one, const ColliderProxy& other) {
  const std::uint64_t a = one.Serial();
  const std::uint64_t b = other.Serial();
  return std::min(a, b) << 32 | std::max(a, b);
}

std::uint64_t KeyOf(b2Fixture* a, b2Fixture* b) { return KeyOf(*PieceOf(a).proxy, *PieceOf(b).proxy); }

std::uint64_t KeyOf(b2Contact& contact) { return KeyOf(contact.GetFixtureA(), contact.GetFixtureB()); }

bool IsHiddenSide(b2Fixture* fixture, b2Vec2 worldNormal) {
  return PieceOf(fixture).shape.IsHiddenSide(FromBox2D(fixture->GetBody()->GetLocalVector(worldNormal)));
}

bool IsInPlay(const Ref<Collider>& collider) { return IsAlive(collider) && collider->IsRunning(); }

// A kinematic body pressing a dynamic one against something that cannot yield either (the ground, another moving
// hazard, the joints that tie a limb to the rest of a rider who is held) asks the impossible of the solver: it squeezes
// the body out sideways and flings it, and every joint on the body is torn open meanwhile. The soft contact of a real
// material would let the pressed body slip through what presses it, and so does this: the two pass through each other
// until they are apart.
constexpr float kPressingSpeed = 0.05f;  // Slower than this, the two only rest on each other.
constexpr float kOpposingCosine = 0.5f;  // The other side holds back within 60 degrees of straight against the press.

/// The normal of a touching contact, pointing away from `from` towards the other body.
b2Vec2 NormalAwayFrom(b2Contact& contact, const b2Body& from) {
  b2WorldManifold manifold;
  contact.GetWorldManifold(&manifold);
  return contact.GetFixtureA()->GetBody() == &from ? manifold.normal : -manifold.normal;
}

/// One that holds the bodies apart: what passes through, as a body already slipping through another hazard does, holds
/// nothing back.
bool Holds(const b2Contact& contact) {
  return contact.IsTouching() && contact.IsEnabled() && !contact.GetFixtureA()->IsSensor() &&
         !contact.GetFixtureB()->IsSensor();
}

/// Whether one of `body`'s joints is being pulled open along `push`: the rest of what it is jointed to holds it back.
bool IsHeldByItsJoints(const b2Body& body, b2Vec2 push) {
  constexpr float kStrained = 0.1f;
  for (const b2JointEdge* edge = body.GetJointList(); edge; edge = edge->next) {
    b2Joint& joint = *edge->joint;
    if (joint.GetType() == e_motorJoint) continue;  // A grip, which is meant to give way.
    const bool isA = joint.GetBodyA() == &body;
    const b2Vec2 opened = isA ? joint.GetAnchorA() - joint.GetAnchorB() : joint.GetAnchorB() - joint.GetAnchorA();
    if (opened.LengthSquared() > kStrained * kStrained && b2Dot(opened, push) > kOpposingCosine * opened.Length()) {
      return true;
    }
  }
  return false;
}

/// Whether `pressed`, pushed along `push` by `press`, is held back by an unyielding body, or by the joints that tie it
/// to the rest of a body that is held.
bool IsPinched(const b2Body& press, const b2Body& pressed, b2Vec2 push) {
  if (IsHeldByItsJoints(pressed, push)) return true;
  for (const b2ContactEdge* edge = pressed.GetContactList(); edge; edge = edge->next) {
    const b2Body& other = *edge->other;
    if (&other == &press || other.GetType() == b2_dynamicBody || !Holds(*edge->contact)) continue;
    if (b2Dot(NormalAwayFrom(*edge->contact, other), push) < -kOpposingCosine) return true;
  }
  return false;
}

/// The nodes that hear of what happens to a collider: its own and its body's. They are settled before the first hook of
/// a pair is called, so that neither side can keep the news from the other.
class Audience {
 public:
  Audience() = default;
  explicit Audience(Collider& collider) : node(&collider.GetNode()) {
    const Ref<RigidBody>& body = ColliderProxy::Of(collider).Body();
    if (body && &body->GetNode() != node) bodyNode = &body->GetNode();
  }

  template <class Send, class News>
  void Tell(Send send, News&& news) const {
    if (node) send(*node, news);
    if (bodyNode) send(*bodyNode, news);
  }

 private:
  Node* node = nullptr;
  Node* bodyNode = nullptr;
};

template <class Send>
void TellBoth(Send send, Collider& a, Collider& b) {
  const Audience ofA(a);
  const Audience ofB(b);
  ofA.Tell(send, b);
  ofB.Tell(send, a);
}

}  // namespace

void ContactTracker::Deliver() {
  // A pair parts only here, so one whose pieces take turns in touching, or are rebuilt, stays the same pair.
  std::erase_if(pairs, [this](const Pair& pair) {
    if (pair.touchingPieces > 0) return false;
    if (pair.isTrigger) partings.push_back(pair);
    return true;
  });

  for (const Meeting& meeting : meetings) Announce(meeting);
  meetings.clear();
  for (const Pair& pair : partings) {
    if (pair.a && pair.b) TellBoth(Stage::SendTriggerEnd, *pair.a, *pair.b);
  }
  partings.clear();
}

void ContactTracker::Announce(const Meeting& meeting) {
  const auto& [pair, point, normal, relativeVelocity] = meeting;
  if (!pair.a || !pair.b) return;
  if (pair.isTrigger) {
    if (IsInPlay(pair.a) && IsInPlay(pair.b)) TellBoth(Stage::SendTrigger, *pair.a, *pair.b);
    return;
  }
  // A blow has been struck even if an earlier hook has since removed what struck it.
  Collider& a = *pair.a;
  Collider& b = *pair.b;
  const Audience ofA = IsInPlay(a) ? Audience(a) : Audience();
  const Audience ofB = IsInPlay(b) ? Audience(b) : Audience();
  ofA.Tell(Stage::SendContact, Contact{b, a, point, normal, relativeVelocity});
  ofB.Tell(Stage::SendContact, Contact{a, b, point, -normal, -relativeVelocity});
}

void ContactTracker::LetPass(ColliderProxy& a, ColliderProxy& b) {
  const std::uint64_t key = KeyOf(a, b);
  const auto place = std::ranges::lower_bound(passing, key, {}, &Passing::key);
  if (place == passing.end() || place->key != key) passing.insert(place, {key, a.Owner(), b.Owner()});
}

void ContactTracker::EndPassingOfThoseApart() {
  std::erase_if(passing, [](const Passing& pair) {
    if (!pair.a || !pair.b) return true;
    ColliderProxy& a = ColliderProxy::Of(*pair.a);
    if (a.Overlaps(ColliderProxy::Of(*pair.b))) return false;
    a.Refilter();  // Box2D pairs fixtures up only when they first near each other, or are filtered anew.
    return true;
  });
}

bool ContactTracker::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  if (!b2ContactFilter::ShouldCollide(a, b)) return false;
  if (std::ranges::binary_search(passing, KeyOf(a, b), {}, &Passing::key)) return false;
  // A rider yields to nothing and follows its carrier, so it would shove it along for ever.
  const BodyProxy* bodyA = OwnerOf<BodyProxy>(*a->GetBody());
  const BodyProxy* bodyB = OwnerOf<BodyProxy>(*b->GetBody());
  return !bodyA || !bodyB || !(bodyA->RidesOn(*bodyB) || bodyB->RidesOn(*bodyA));
}

void ContactTracker::BeginContact(b2Contact* contact) {
  const std::uint64_t key = KeyOf(*contact);
  const auto place = std::ranges::lower_bound(pairs, key, {}, &Pair::key);
  if (place != pairs.end() && place->key == key) {
    ++place->touchingPieces;
    return;
  }

  b2Fixture* a = contact->GetFixtureA();
  b2Fixture* b = contact->GetFixtureB();
  const Pair pair{key, PieceOf(a).proxy->Owner(), PieceOf(b).proxy->Owner(), a->IsSensor() || b->IsSensor(), 1};
  pairs.insert(place, pair);
  if (pair.isTrigger) return meetings.push_back({pair});

  b2WorldManifold manifold;
  contact->GetWorldManifold(&manifold);
  const b2Vec2 point = manifold.points[0];
  const b2Vec2 velocity =
      b->GetBody()->GetLinearVelocityFromWorldPoint(point) - a->GetBody()->GetLinearVelocityFromWorldPoint(point);
  meetings.push_back({pair, FromBox2D(point), -FromBox2D(manifold.normal), FromBox2D(velocity)});
}

void ContactTracker::EndContact(b2Contact* contact) {
  --std::ranges::lower_bound(pairs, KeyOf(*contact), {}, &Pair::key)->touchingPieces;
}

// Where two pieces of one outline meet, each has a side that is really inside the solid. What slides over the seam
// would stub its toe on it.
void ContactTracker::PreSolve(b2Contact* contact, const b2Manifold*) {
  b2Fixture* a = contact->GetFixtureA();
  b2Fixture* b = contact->GetFixtureB();
  if (std::ranges::binary_search(passing, KeyOf(*contact), {}, &Passing::key) || ReleasePinched(*contact)) {
    contact->SetEnabled(false);
    return;
  }
  if (!PieceOf(a).shape.hasSeams && !PieceOf(b).shape.hasSeams) return;
  b2WorldManifold manifold;
  contact->GetWorldManifold(&manifold);
  if (IsHiddenSide(a, manifold.normal) || IsHiddenSide(b, -manifold.normal)) contact->SetEnabled(false);
}

bool ContactTracker::ReleasePinched(b2Contact& contact) {
  b2Fixture* a = contact.GetFixtureA();
  b2Fixture* b = contact.GetFixtureB();
  const bool aPresses = a->GetBody()->GetType() == b2_kinematicBody && b->GetBody()->GetType() == b2_dynamicBody;
  const bool bPresses = b->GetBody()->GetType() == b2_kinematicBody && a->GetBody()->GetType() == b2_dynamicBody;
  if (!aPresses && !bPresses) return false;
  b2Fixture* press = aPresses ? a : b;
  b2Fixture* pressed = aPresses ? b : a;

  b2WorldManifold manifold;
  contact.GetWorldManifold(&manifold);
  const b2Vec2 push = aPresses ? manifold.normal : -manifold.normal;
  // Pressed they are when the press moves into the body, though it carries the body along at its own speed, and when
  // the body moves into the press.
  const b2Vec2 point = manifold.points[0];
  const b2Vec2 pressVelocity = press->GetBody()->GetLinearVelocityFromWorldPoint(point);
  const float pressing =
      std::max(b2Dot(pressVelocity, push),
               b2Dot(pressVelocity - pressed->GetBody()->GetLinearVelocityFromWorldPoint(point), push));
  if (pressing < kPressingSpeed || !IsPinched(*press->GetBody(), *pressed->GetBody(), push)) return false;
  LetPass(*PieceOf(press).proxy, *PieceOf(pressed).proxy);
  contact.SetEnabled(false);
  return true;
}

}  // namespace kerflop
