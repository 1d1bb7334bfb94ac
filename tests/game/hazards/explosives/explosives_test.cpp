/*
 * Checks what bursts, breaks or spills: crates, barrels, bricks, glass, meteors and a loaded
 * carrier. Pieces that react to a knock are set up far from the rider and struck by balls of a
 * chosen tag and speed, with pairs of speeds on either side of a limit. Pieces that should hurt
 * are placed near him and judged by the score. What is launched into the run is looked up below
 * the node that KerflopLab returns.
 */
#include "game/hazards/explosives/glass.h"
#include "game/hazards/explosives/meteor.h"
#include "game/hazards/explosives/pile_of_brick.h"
#include "game/hazards/explosives/quillo_tnt.h"
#include "game/hazards/explosives/shards_glass.h"
#include "game/hazards/explosives/tnt.h"
#include "game/run/kerflop_lab.h"
#include "support/hazard_test.h"

namespace kerflop {
namespace {

class Explosives : public HazardTest {
 protected:
  static constexpr Vec2 kFarFromTheRider{60, 60};

  /// A weightless ball.
  RigidBody& Throw(const std::string& tag, Vec2 from, Vec2 velocity) {
    // The layer is the same for every ball, so two throws differ only in tag and velocity. Without
    // gravity the ball keeps its line to the target.
    Node& ball = Spawn("{layer: Vehicle, RigidBody: {gravityScale: 0}, CircleCollider: {}, tag: " + tag + "}",
                       {.position = Vec3(from, 0)});
    ball.Get<RigidBody>()->SetVelocity(velocity);
    return *ball.Get<RigidBody>();
  }

  // Takes a position in the scene, where Place takes an offset from the rider.
  static Node& PlacePiece(const std::string& name, Vec2 position) {
    return Instantiate(*Templates::Load("Environment/Hazards/" + name), {.position = Vec3(position, 0)});
  }

  static bool IsWhole(const Node& crate) { return crate.Find("container")->IsActive(); }

  template <class T>
  static std::size_t CountInRun() {
    return KerflopLab::GetKerflopLab().GetAllBelow<T>().size();
  }
};

TEST_F(Explosives, CrateHurtsOnceAndSetsOffOnlyItsNeighboursAfterAThirdOfItsFuse) {
  Push(0);
  // The crates stand 3.5 apart, so far is 7 from the first one but just as close to near as near
  // is to the first.
  const Ref<Node> crate = Place("tnt", {1, 1.5f}), near = Place("tnt", {4.5f, 1.5f}), far = Place("tnt", {8, 1.5f});
  ASSERT_TRUE(RunUntil([] { return Score().dameFromProps > 0; }));
  PropBase::StopProps();
  EXPECT_EQ(Score().dameFromProps, 45);

  RunSeconds(0.3f);
  EXPECT_FALSE(IsWhole(*crate));
  // The first crate has burst, yet its neighbour still has its collider: the chain takes time,
  // unlike that of the demo crates.
  EXPECT_TRUE(near->Get<Collider>()->IsEnabled());
  EXPECT_TRUE(RunUntil([&] { return !near->IsActive(); }));
  // The two end differently: the first crate stays active in its exploded state, while the one it
  // set off becomes inactive.
  EXPECT_EQ(crate->Get<TNT>()->explosionState, TNT::ExplosionState::EXPLODED);
  EXPECT_TRUE(crate->IsActive());
  EXPECT_TRUE(IsWhole(*far));
}

TEST_F(Explosives, DemoCrateIgnoresTheSwitchHurtsNobodyAndSetsOffItsOwnKindAtOnce) {
  Manager().Push(0);
  const Ref<Node> crate = PlacePiece("TntInDemoMap", {1, 1.5f});
  // The other kind is about 3.35 from the crate, closer than near at 3.5, so distance cannot be
  // what spares it.
  const Ref<Node> near = PlacePiece("TntInDemoMap", {4.5f, 1.5f}), otherKind = Place("tnt", {4, 3});
  ASSERT_TRUE(RunUntil([&] { return !crate->Get<Collider>()->IsEnabled(); }));
  // No frame runs between this check and the wait above, so both crates must go off in the same
  // frame.
  EXPECT_FALSE(near->Get<Collider>()->IsEnabled());
  EXPECT_TRUE(otherKind->Get<Collider>()->IsEnabled());
  EXPECT_EQ(Score().dameFromProps, 0);
  RunSeconds(0.4f);
  EXPECT_FALSE(near->IsActive());
}

TEST_F(Explosives, BarrelNeedsAHardKnockAndAHarderOneFromItsCarrier) {
  // The limit depends on the tag: a speed of 12 is enough for a Wall but not for a TntContain,
  // which needs more than that and at most 25.
  const struct {
    const char* tag;
    float speed;
    bool explodes;
  } cases[] = {{"Wall", 6, false}, {"Wall", 12, true}, {"TntContain", 12, false}, {"TntContain", 25, true}};
  Vec2 at = kFarFromTheRider;
  for (const auto& [tag, speed, explodes] : cases) {
    // Each case gets its own height, away from what the one before left behind.
    at.y += 10;
    // The blast is held separately because it has to outlive the barrel, whose reference turns
    // null when it explodes.
    const Ref<Node> barrel = Place("barrel", at), blast = barrel->Child(0);
    const Ref<RigidBody> ball = Throw(tag, at - Vec2(2, 0), {speed, 0});
    RunSeconds(0.4f);
    EXPECT_EQ(!barrel, explodes) << tag << " at " << speed;
    // No ball arrives faster than 25, so more than 30 the other way can only come from the blast.
    EXPECT_EQ(ball->Velocity().x < -30, explodes);
    EXPECT_EQ(blast->Get<ParticleEffect>()->IsAlive(), explodes);
  }
}

TEST_F(Explosives, RainedBarrelsGoWithTheRun) {
  Place("tntrain", kFarFromTheRider);
  RunSeconds(2.1f);
  // Collected before the new run is prepared, so that the references can be seen to turn null
  // afterwards.
  const auto barrels = KerflopLab::GetKerflopLab().GetAllBelow<QuilloTNT>();
  EXPECT_THAT(barrels.size(), testing::AllOf(testing::Ge(4u), testing::Le(7u)));
  Prepare("flat", "dummy");
  for (const auto& barrel : barrels) EXPECT_FALSE(barrel);
}

TEST_F(Explosives, PileFliesApartAtTheSlowestTouchOfTheRideButOfNothingElse) {
  const Ref<Node> pile = Place("bricks", kFarFromTheRider);
  Throw("Wall", kFarFromTheRider + Vec2(3, 0), {-30, 0});
  RunSeconds(0.3f);
  ASSERT_TRUE(pile->Get<PileOfBrick>());

  Throw("PushablePart", kFarFromTheRider - Vec2(2, 0), {1, 0});
  ASSERT_TRUE(RunUntil([&] { return !pile->Get<PileOfBrick>(); }));
  for (const auto& brick : pile->Children()) {
    const RigidBody& body = *brick->Get<RigidBody>();
    // Every brick gets the same push whatever its mass: one of mass 2 would leave at 200, one of
    // mass 4 at 100.
    EXPECT_NEAR(Length(body.Velocity()) * body.Mass(), 400, 1);
  }
}

TEST_F(Explosives, PaneBreaksOnlyAboveItsEnduranceAndLooseShardsVanish) {
  const Ref<Node> pane = Place("glass", kFarFromTheRider);
  // 14.9 here and 15.1 below enclose the limit of 15. The Wall is far faster and still must not
  // break the pane, so the tag counts as well.
  Throw("PushablePart", kFarFromTheRider + Vec2(-2, 1.5f), {14.9f, 0});
  Throw("Wall", kFarFromTheRider + Vec2(-2, 0), {40, 0});
  RunSeconds(0.5f);
  ASSERT_TRUE(pane->Get<Glass>());

  Throw("PushablePart", kFarFromTheRider + Vec2(-2, -1.5f), {15.1f, 0});
  // The ball needs up to about 0.13 s to arrive, so the shards are still there some 1.6 s after
  // the break and gone by about 2.5 s.
  RunSeconds(1.7f);
  EXPECT_FALSE(pane->Find("glassModel")->IsActive());
  EXPECT_EQ(pane->GetAllBelow<ShardsGlass>().size(), 12u);
  RunSeconds(0.9f);
  EXPECT_THAT(pane->GetAllBelow<ShardsGlass>(), testing::IsEmpty());
}

TEST_F(Explosives, ShardCutsOneLimbAndStaysInIt) {
  Push(0);
  const Ref<Node> shard = PlacePiece("GlassShard", {0, 2});
  shard->SetActive(true);
  RunSeconds(2.5f);
  ASSERT_TRUE(shard);
  EXPECT_TRUE(shard->Parent()->Get<BodyPart>());
  EXPECT_EQ(Score().dameFromProps, 29);
}

TEST_F(Explosives, MeteorBurstsOnTheGroundAndGoesBackToItsPool) {
  Place("meteors", {60, 20});
  ASSERT_TRUE(RunUntil([] { return CountInRun<Meteor>() == 1; }));
  const Ref<Meteor> meteor = KerflopLab::GetKerflopLab().GetAllBelow<Meteor>().front();
  EXPECT_THAT(Length(meteor->Get<RigidBody>()->Velocity()), testing::FloatNear(44.15f, 5));
  ASSERT_TRUE(RunUntil([&] { return !meteor->IsRunning(); }));
  const Ref<Node> blast = SimplePool::GetLastActiveobj(TemplatesMgr::GetTemplate(TemplateName::MeteorExplosion));
  EXPECT_EQ(blast->name, "MeteorExplosion (1)");
  EXPECT_LT(blast->Position().y, 2);
}

TEST_F(Explosives, MeteorZoneWithNoIntervalLaunchesOnceAFrame) {
  Spawn("{position: [60, 60], MeteorZone: {meteor: {template: Environment/Hazards/Meteor}, interval: 0}}");
  RunFrames(2);
  // Counted after two frames, so that starting up does not matter: five more frames must add
  // exactly five meteors.
  const std::size_t before = CountInRun<Meteor>();
  RunFrames(5);
  EXPECT_EQ(CountInRun<Meteor>(), before + 5);
}

TEST_F(Explosives, CarrierSpillsItsLoadOnlyWhenKnockedAtSpeed) {
  // One speed on each side of the release force of 5.
  for (const float speed : {4.0f, 6.0f}) {
    const Ref<Node> carrier = Spawn(R"(
      position: [60, 0.6]
      RigidBody: {}
      CircleCollider: {friction: 0}
      ReleaseByCollision: {releaseTntForce: 5}
      children: [{name: flag}, {name: load, RigidBody: {kinematic: true}}])");
    const Ref<Node> load = carrier->Find("load");
    carrier->Get<RigidBody>()->SetVelocity({-speed, 0});
    RunSeconds(0.5f);
    // A released load moves below the run's node; at the lower speed it stays where it was.
    EXPECT_EQ(load->IsAtOrBelow(KerflopLab::GetKerflopLab()), speed > 5);
    EXPECT_TRUE(carrier->Find("flag"));
  }
}

}  // namespace
}  // namespace kerflop
