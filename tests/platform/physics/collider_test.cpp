/*
 * Spawns nodes from YAML, steps the physics and checks what colliders report and how bodies move.
 * A PhysicsSpy on a node counts the contacts and triggers that reach it and can run a test's code
 * inside the hook. Expectations in such code prove nothing if the hook is never called, so the
 * counts are checked as well. Tests that go through several cases relaunch before each, which
 * destroys all nodes, so nothing spawned earlier may be used after it.
 */
#include "platform/core/random.h"
#include "platform/physics/physics_fixture.h"
#include "platform/physics/polygon_collider.h"
#include "platform/tween/tweens.h"

namespace kerflop {
namespace {

using Colliders = PhysicsTest;

// Counts how many edges a ray to the right of the point crosses: an odd number means inside. This
// works for concave outlines and for either direction, and shares no code with the collider under
// test.
bool IsInside(const std::vector<Vec2>& outline, Vec2 point) {
  bool inside = false;
  // Starting from the last corner takes in the edge that closes the outline.
  Vec2 a = outline.back();
  for (const Vec2& b : outline) {
    // A corner exactly level with the point counts as below it for both of its edges, so it is not
    // counted twice by mistake, and a level edge is skipped before its height could be divided by.
    if ((a.y > point.y) != (b.y > point.y) && point.x < Lerp(a.x, b.x, (point.y - a.y) / (b.y - a.y))) inside = !inside;
    a = b;
  }
  return inside;
}

TEST_F(Colliders, ConcaveOutlineIsSolidExactlyInsideEitherWayRound) {
  PolygonCollider& polygon = *Spawn("PolygonCollider:").Get<PolygonCollider>();
  // The sign sets which way round the outline runs, and the size how many corners it has: 360 / 9
  // = 40, then 90 and 12. Radii drawn at random make it concave.
  for (const float turn : {9.0f, -9.0f, 4.0f, -30.0f}) {
    std::vector<Vec2> star;
    for (float angle = 0; std::abs(angle) < 360; angle += turn) {
      star.push_back(DirectionOf(angle) * Random::Range(20.0f, 100.0f));
    }
    polygon.SetPoints(star);
    for (int i = 0; i < 200; ++i) {
      const Vec2 point = Random::InsideUnitCircle() * 100.0f;
      const float distance = Distance(polygon.ClosestPoint(point), point);
      EXPECT_EQ(distance == 0, IsInside(star, point));
      // Points outside but within 0.02 of the outline are left out, as a query may take them for
      // touching.
      if (distance == 0 || distance > 0.02f) {
        EXPECT_EQ(Physics::OverlapCircleAll(point, 0).size(), distance == 0 ? 1u : 0u);
      }
    }
  }
}

TEST_F(Colliders, BodySlidesOverSeamsWithoutABumpAndWithOneHook) {
  // A shallow bowl, with a corner, and so a seam, at every unit.
  std::vector<Vec2> outline;
  for (int x = -12; x <= 12; ++x) outline.emplace_back(x, 0.003 * x * x);
  // The odd corners lie at -1 and the even ones at -1.2. For negative odd x the remainder is -1,
  // which is still true.
  for (int x = 12; x >= -12; --x) outline.emplace_back(x, x % 2 ? -1 : -1.2);
  Spawn("PolygonCollider: {friction: 0}").Get<PolygonCollider>()->SetPoints(outline);

  // Laid flat on the slope: at x = -10 the bowl is 0.3 high, plus half the box's height gives
  // 0.55, and its slope of -0.06 is an angle of -3.4 degrees.
  RigidBody& box = SpawnBody("{position: [-10, 0.55], rotation: -3.4, RigidBody: , BoxCollider: {size: [1.5, 0.5]}}");
  auto& spy = box.GetNode().Add<PhysicsSpy>();
  float speed = 0;
  spy.step = [&] {
    // Gravity along the steepest part adds only about 0.02 a step, so a larger change means that
    // the box has caught on a seam.
    EXPECT_NEAR(box.Velocity().x, speed, 0.1f);
    speed = box.Velocity().x;
  };
  EXPECT_TRUE(RunUntil([&] { return box.Position().x > 9.5f; }));
  // Passing from edge to edge of one collider goes on with the same contact and does not begin
  // another.
  EXPECT_EQ(spy.contacts, 1);
}

TEST_F(Colliders, ContactReachesColliderAndBodyWithTheSpeedBeforeTheImpact) {
  Node& floor = SpawnFloor();
  RigidBody& body = SpawnBody(R"({position: [3, 2], RigidBody: {gravityScale: 0, bounciness: 0.5},
                                  children: [{CapsuleCollider: {size: [2, 1]}}]})");
  auto& onBody = body.GetNode().Add<PhysicsSpy>();
  // The collider sits on a child of the body's node, and both nodes are to hear of the contact.
  const auto& onCollider = body.GetNode().Child(0).Add<PhysicsSpy>();
  auto& onFloor = floor.Add<PhysicsSpy>();
  onBody.contact = [&](const Contact& contact) {
    EXPECT_EQ(&contact.other.GetNode(), &floor);
    EXPECT_EQ(contact.own.AttachedBody().Get(), &body);
    EXPECT_THAT(contact.normal, IsAt(kUp, 0.01f));
    // The other's velocity less one's own, 0 - (-40) = 40, from before the bounce. Afterwards,
    // half the speed is left, which is the 20 below.
    EXPECT_THAT(contact.relativeVelocity, IsAt(Vec2(0, 40), 0.01f));
    // The capsule lands on its straight side, which reaches 0.5 to either side of the centre, so
    // the point may lie anywhere along it.
    EXPECT_THAT(contact.point, IsAt(Vec2(3, 0), 0.6f));
  };
  onFloor.contact = [](const Contact& contact) { EXPECT_THAT(contact.normal, IsAt(-kUp, 0.01f)); };
  body.SetVelocity({0, -40});
  RunSteps(5);
  EXPECT_THAT((std::array{onBody.contacts, onCollider.contacts, onFloor.contacts}), testing::Each(1));
  EXPECT_NEAR(body.Velocity().y, 20, 1);
}

TEST_F(Colliders, FastTriggerAlwaysMeetsAThinLimbAndTheTerrain) {
  const auto& limb =
      Spawn("{layer: CharacterBody, RigidBody: {gravityScale: 0}, BoxCollider: {size: [0.3, 1]}}").Add<PhysicsSpy>();
  Spawn("{layer: StaticEnvAsset, position: [4, 0], BoxCollider: }");
  RigidBody& bullet = SpawnBody(
      "{layer: Bullet, active: false, RigidBody: {gravityScale: 0}, CircleCollider: {isTrigger: true, radius: 0.02}}");
  const auto& spy = bullet.GetNode().Add<PhysicsSpy>();
  for (int shot = 1; shot <= 60; ++shot) {
    // At 60 a second the bullet covers 1.2 in a step, four times the limb's width. Moving the
    // start by 0.021 each time shifts it by 1.26 over all shots, so every part of a step gets to
    // be the one that meets the limb.
    bullet.SetPosition({-3 - 0.021f * static_cast<float>(shot), 0});
    bullet.GetNode().SetActive(true);
    bullet.SetVelocity({60, 0});
    RunSteps(10);
    bullet.GetNode().SetActive(false);
    ASSERT_EQ(limb.triggers, shot);
    ASSERT_EQ(limb.triggerEnds, shot);
    // Once for the limb and once for the terrain behind it.
    ASSERT_EQ(spy.triggers, 2 * shot);
  }
}

TEST_F(Colliders, TriggerSwitchedOnAroundASleeperFiresOnceEachTime) {
  // The zone is tried both without a body and with a kinematic one.
  for (const char* body : {"", "RigidBody: {kinematic: true},"}) {
    Relaunch();
    SpawnFloor();
    RigidBody& sleeper = SpawnBody("{position: [0, 0.5], RigidBody: , BoxCollider: }");
    Node& zone = Spawn(fmt::format("{{{} CircleCollider: {{isTrigger: true, radius: 3, enabled: false}}}}", body));
    const auto& spy = zone.Add<PhysicsSpy>();
    for (int round = 1; round <= 2; ++round) {
      // Asleep, the body does not move, so the trigger must find it without any motion to bring
      // them together.
      ASSERT_TRUE(RunUntil([&] { return sleeper.IsSleeping(); }));
      zone.Get<Collider>()->SetEnabled(true);
      RunSteps(2);
      EXPECT_EQ(spy.triggers, round);
      // Resizing the trigger while the body stays within it must neither end the overlap nor
      // report it anew.
      zone.SetLocalScale(1 + 0.1f * static_cast<float>(round));
      RunSteps(2);
      EXPECT_EQ(spy.triggers, round);
      // The only end so far is the one from switching it off after the round before.
      EXPECT_EQ(spy.triggerEnds, round - 1);
      zone.Get<Collider>()->SetEnabled(false);
    }
  }
}

TEST_F(Colliders, HooksMayDoAnythingAndTheOtherSideStillHears) {
  // Each deed changes or destroys what the physics is reporting at that moment. The last one also
  // asks a query from within the hook.
  const std::function<void(Node&, Node&)> deeds[] = {
      [](Node& self, Node&) { Destroy(self); },
      [](Node& self, Node&) { self.SetActive(false); },
      [](Node& self, Node&) { Destroy(self.Get<RigidBody>()); },
      [](Node& self, Node&) { self.Get<Collider>()->SetTrigger(true); },
      [](Node& self, Node&) { Instantiate(self, {.position = Vec3(0, 50, 0)}); },
      [](Node& self, Node& other) { other.SetParent(self); },
      [](Node& self, Node& other) {
        self.SetParent(other);
        self.Get<RigidBody>()->SetKinematic(true);
        EXPECT_TRUE(Physics::OverlapCircle(self.Position(), 0));
      }};
  for (const auto& deed : deeds) {
    // Either node takes its turn as the one that acts, so the result cannot hang on which side is
    // told first.
    for (const int actor : {0, 1}) {
      Relaunch();
      const std::array nodes{&Spawn("{RigidBody: {gravityScale: 0}, BoxCollider: , HingeJoint: }"),
                             &Spawn("{position: [0, 2], RigidBody: , BoxCollider: }")};
      nodes[actor]->Add<PhysicsSpy>().contact = [&](const Contact& contact) {
        deed(contact.own.GetNode(), contact.other.GetNode());
      };
      const auto& witness = nodes[1 - actor]->Add<PhysicsSpy>();
      EXPECT_TRUE(RunUntil([&] { return witness.contacts == 1; }));
      // Gives the changed world time to go on, in case the deed left something behind that only
      // fails in a later step.
      RunSeconds(0.5f);
    }
  }
}

TEST_F(Colliders, MeetOnlyWhileTheirLayersDo) {
  SpawnFloor();
  RigidBody& body = SpawnBody("{position: [0, 0.5], RigidBody: , BoxCollider: }");
  RunSeconds(2);
  EXPECT_GT(body.Position().y, 0);
  body.GetNode().SetLayer(*Layers::Find("Ghost"));
  RunSeconds(1);
  // Free fall for a second covers about 9.8, so the floor clearly no longer holds it.
  EXPECT_LT(body.Position().y, -3);
}

// As a part that breaks off inside its rider does: pushed out, it would be wedged in him and wind him up for ever.
TEST_F(Colliders, ThoseThatALayerChangeBringsToMeetInsideEachOtherPassThroughUntilApart) {
  RigidBody& block = SpawnBody("{RigidBody: {gravityScale: 0}, BoxCollider: {size: [2, 2]}}");
  RigidBody& part =
      SpawnBody("{layer: Debris, rotation: 30, RigidBody: {gravityScale: 0}, CapsuleCollider: {size: [1.4, 0.4]}}");
  auto& spy = block.GetNode().Add<PhysicsSpy>();
  RunSteps(5);
  part.GetNode().SetLayer(*Layers::Find("Default"));
  part.SetVelocity({5, 0});
  float push = 0;
  EXPECT_TRUE(RunUntil([&] {
    // The largest speed that the block has taken on or that the part has strayed from its own.
    push = std::max({push, Length(block.Velocity()), Distance(part.Velocity(), {5, 0})});
    // The block ends at 1 and the part reaches at most 0.7 from its centre, so by now they are
    // well apart.
    return part.Position().x > 2.5f;
  }));
  EXPECT_LT(push, 1e-4f);
  EXPECT_EQ(spy.contacts, 0);

  // Having been apart once, they collide like any others.
  part.SetVelocity({-5, 0});
  EXPECT_TRUE(RunUntil([&] { return spy.contacts == 1; }));
  RunSteps(5);
  EXPECT_LT(block.Velocity().x, -1);
  EXPECT_GT(part.Position().x, block.Position().x + 1);
}

// Nothing can give way between a moving press and the ground, or a joint that holds, and a solver asked to keep both
// squeezes the body out sideways and flings it, or tears the joint open. The body slips through the press instead, once
// struck; pressed along the ground or in the open, it is shoved as ever.
TEST_F(Colliders, BodyPinnedByAKinematicOneSlipsThroughItAndIsShovedOtherwise) {
  struct Case {
    const char* what;
    Vec2 pressFrom;
    Vec2 pressTo;
    bool floor;
    bool jointed;  ///< To the world, at its bottom.
    bool shoved;
    float fastest = 3;  ///< That the body may go when not shoved.
  };
  // The press is 4 high, so from 3.2 its lower side starts at 1.2, just above the body's top at 1.
  // It covers 6.2 in half a second, or 12.4 a second, hence the 12.5 for the jointed body.
  const Case cases[] = {
      {"down onto the floor", {0, 3.2f}, {0, -3}, true, false, false},
      // Carried along until its joint holds it back, but never faster than the press.
      {"down onto its joint", {0, 3.2f}, {0, -3}, false, true, false, 12.5f},
      {"along the floor", {-3, 0.5f}, {3, 0.5f}, true, false, true},
      {"down in the open", {0, 3.2f}, {0, -3}, false, false, true},
  };
  for (const Case& pressing : cases) {
    Relaunch();
    if (pressing.floor) SpawnFloor();
    // Without a floor, gravity is off, so that the body waits in place for the press. The joint's
    // anchor is at the middle of its lower side.
    RigidBody& body =
        SpawnBody(fmt::format("{{position: [0, 0.5], RigidBody: {{gravityScale: {}}}, BoxCollider: {}}}",
                              pressing.floor ? 1 : 0, pressing.jointed ? ", HingeJoint: {anchor: [0, -0.5]}" : ""));
    auto& spy = body.GetNode().Add<PhysicsSpy>();
    RunSteps(10);
    RigidBody& press =
        SpawnBody(fmt::format("{{position: [{}, {}], RigidBody: {{kinematic: true}}, BoxCollider: {{size: [4, 4]}}}}",
                              pressing.pressFrom.x, pressing.pressFrom.y));
    Tweens::Move(press, pressing.pressTo, 0.5f).Eased(Ease::Linear);
    float fastest = 0;
    float widestGap = 0;
    for (int step = 0; step < 40; ++step) {
      RunSteps();
      fastest = std::max(fastest, Length(body.Velocity()));
      if (const auto joint = body.Get<HingeJoint>()) widestGap = std::max(widestGap, joint->Gap());
    }
    // Slipping through does not keep the contact from being reported.
    EXPECT_GE(spy.contacts, 1) << pressing.what;
    if (pressing.shoved) {
      EXPECT_GT(Distance(body.Position(), Vec2(0, 0.5f)), 1) << pressing.what;
    } else {
      EXPECT_THAT(body.Position(), IsAt(Vec2(0, 0.5f), 0.2f)) << pressing.what;
      EXPECT_LT(fastest, pressing.fastest) << pressing.what;
      EXPECT_LT(widestGap, 0.3f) << pressing.what;
    }
  }
}

TEST_F(Colliders, FrictionsMixByTheirGeometricMean) {
  SpawnFloor().Get<Collider>()->SetMaterial(std::make_shared<PhysicsMaterial>(PhysicsMaterial{.friction = 0.1f}));
  RigidBody& body = SpawnBody("{position: [0, 0.51], RigidBody: {friction: 0.9}, BoxCollider: }");
  body.SetVelocity({10, 0});
  RunSteps(50);
  // √(0.1 · 0.9) = 0.3, and 50 steps are one second, so 0.3 · 19.62 = 5.9 of the speed is lost.
  // The plain mean of 0.5 would take nearly all of it.
  EXPECT_NEAR(body.Velocity().x, 10 - 0.3f * 19.62f, 0.1f);
}

// No step runs in this test, so each answer must come from the nodes' present poses.
TEST_F(Colliders, QueriesSeeNodesWhereTheyStandNow) {
  const Ref<Collider> floor = SpawnFloor().Get<Collider>();
  Node& ghost =
      Spawn("{layer: Ghost, position: [0, 5], rotation: 90, scale: 2, BoxCollider: {size: [2, 1], offset: [1, 0]}}");
  const Ref<Collider> shape = ghost.Get<Collider>();
  // Scaled by 2 and turned upright, the box is 2 wide and 4 high, and its offset of 1 becomes 2
  // upwards. Its centre is thus at (0, 7).
  EXPECT_THAT(shape->Bounds().min, IsAt(Vec2(-1, 5), 1e-3f));
  EXPECT_THAT(shape->Bounds().max, IsAt(Vec2(1, 9), 1e-3f));
  EXPECT_FALSE(shape->IsTouchingAny());
  // The argument is a shift, not a place: 5.5 down brings the lower side from 5 to -0.5, into the
  // floor, while 4 leaves it at 1.
  EXPECT_TRUE(shape->WouldTouchAny({20, -5.5f}));
  EXPECT_FALSE(shape->WouldTouchAny({20, -5.5f}, LayerMask::Of(ghost.Layer())));
  EXPECT_FALSE(shape->WouldTouchAny({20, -4}));

  ghost.SetPosition({20, -0.5f});
  EXPECT_TRUE(shape->IsTouchingAny());
  EXPECT_THAT(Physics::OverlapCircleAll({20, 0}, 1), testing::ElementsAre(floor, shape));
  EXPECT_EQ(Physics::OverlapCircle({20, 0}, 1, LayerMask::Of(ghost.Layer())), shape);

  // The direction need not have length 1. The shape now reaches from -0.5 to 3.5, so a ray from 10
  // meets it after 6.5, which is why a reach of 6 finds nothing below.
  const auto hit = Physics::Raycast({20, 10}, {0, -3}, 100);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, shape);
  EXPECT_THAT(hit->point, IsAt(Vec2(20, 3.5f), 1e-3f));
  EXPECT_THAT(hit->normal, IsAt(kUp, 1e-3f));
  EXPECT_NEAR(Physics::Raycast({20, 10}, -kUp, 100, LayerMask::Of(0)).value().distance, 10, 1e-3f);
  EXPECT_FALSE(Physics::Raycast({20, 10}, -kUp, 6));
  // Without a direction, the ray only asks what lies at its origin.
  EXPECT_EQ(Physics::Raycast({20, 2}, {}, 100).value().collider, shape);
  EXPECT_FALSE(Physics::Raycast({20, 10}, {}, 100));

  shape->SetEnabled(false);
  EXPECT_FALSE(Physics::OverlapCircle({20, 2}, 1));
}

}  // namespace
}  // namespace kerflop
