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
  if (!PieceOf(a).shape.hasSeams && !PieceOf(b).shape.hasSeams) return;
  b2WorldManifold manifold;
  contact->GetWorldManifold(&manifold);
  if (IsHiddenSide(a, manifold.normal) || IsHiddenSide(b, -manifold.normal)) contact->SetEnabled(false);
}

}  // namespace kerflop
