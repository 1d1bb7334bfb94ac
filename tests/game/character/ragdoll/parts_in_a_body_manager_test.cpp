/*
 * Checks what happens to the rider as a whole: lasers, lightning and ice that act on all limbs,
 * and teleport gates that move him with everything attached. The teleport tests let him coast
 * without weight at a known speed, so his position follows from speed and time, and a jump shows
 * as a fixed offset. Whatever is jointed to him or hangs below his nodes must come along, and
 * anything else must neither follow nor hold him back. A gate also locks its partner for a while
 * and checks that there is room at the exit.
 */
#include "game/character/ragdoll/parts_in_a_body_manager.h"

#include "game/character/vehicles/pose_ejector.h"
#include "game/environment/teleport_gate.h"
#include "platform/physics/collider.h"
#include "support/cart_test.h"

namespace kerflop {
namespace {

class WholeBody : public CartTest {
 protected:
  static PartsInABodyManager& Rider() { return *Limb("head").myParentManager; }
};

TEST_F(WholeBody, ALaserBurnsEveryLimbAtMostEveryThreeTenthsOfASecond) {
  PushAndPin();
  // Each burn gives 5 points for each of the 14 limbs, 70 in all. The second comes 0.2 s after the
  // first and is ignored; the third comes 0.35 s after it and counts.
  for (const auto& [secondsLater, damageSoFar] : {std::pair{0.5f, 70}, {0.2f, 70}, {0.15f, 140}}) {
    RunSeconds(secondsLater);
    Rider().HitByLaserLine(5);
    EXPECT_EQ(Score().dameFromProps, damageSoFar);
  }
  for (const auto& limb : Rider().childrenBodyPart) EXPECT_EQ(limb->hitSR->color, kBlack);
}

TEST_F(WholeBody, LightningDamagesOneLimbAndThrowsThemAll) {
  PushWeightless(0);
  Rider().HitByLightning(50, 20);
  // The damage is scored once, although every limb is thrown; one share for each of 14 limbs would
  // make 280.
  EXPECT_EQ(Score().dameFromProps, 20);
  for (const auto& limb : Rider().childrenBodyPart) {
    // Speed times mass is the impulse a limb received, which may be anything above 0 up to the
    // given 50.
    EXPECT_THAT(Length(limb->rb2->Velocity()) * limb->rb2->Mass(), testing::AllOf(testing::Gt(0), testing::Le(50)));
  }
  RunSeconds(0.3f);
  for (const auto& limb : Rider().childrenBodyPart) EXPECT_EQ(limb->hitSR->color, kBlack);
}

TEST_F(WholeBody, ThawsThreeAndAHalfSecondsAfterTheLastIceAtMost) {
  const auto neck = Limb("head").Get<HingeJoint>();
  // Freezing for no time must not lock the joints. The neck's motor serves as the sign of a
  // freeze.
  Rider().FreezeCharacterJoints(0);
  EXPECT_FALSE(neck->useMotor);
  // If the three hits added up, the ice would last about 9 s. Instead the joint is still stiff 3.4
  // s after the last hit and free at 3.6 s.
  for (int hit = 0; hit < 3; ++hit) {
    RunSeconds(0.2f);
    Rider().FreezeCharacterJoints(3);
  }
  RunSeconds(3.4f);
  EXPECT_TRUE(neck->useMotor);
  RunSeconds(0.2f);
  EXPECT_FALSE(neck->useMotor);
}

class Teleport : public WholeBody {
 protected:
  // The offset from the near gate to the far one. It must equal the position of gate b in
  // PlaceGates.
  static constexpr Vec2 kJump{-100, 40};

  /// A pair of gates, the first of them 5 units ahead of the rider's centre.
  void PlaceGates() {
    // The position given to Spawn applies to the common parent. Gate a sits right on it and b at
    // its own offset, so the pair keeps its distance wherever the rider stands.
    Spawn(R"(
      children:
        - name: a
          <<: &gate {tag: TeleportGate, CircleCollider: {radius: 0.5, isTrigger: true}, children: [{name: exitPos}]}
          TeleportGate: {refGate: b}
        - {name: b, position: [-100, 40], <<: *gate, TeleportGate: {refGate: a}})",
          {.position = Vec3(Center().Position() + Vec2(5, 0), 0)});
  }
};

TEST_F(Teleport, TakesTheRiderAndHisVehicleInOnePieceAtFullSpeed) {
  PlaceGates();
  // Taken before the rider moves, so that each body can be compared with its own start. A limb
  // that lagged behind or was shifted twice would show up even if the centre were right.
  std::vector<std::pair<Ref<RigidBody>, Vec2>> starts;
  for (const auto& body : Bodies()) starts.emplace_back(body, body->Position());
  Coast({10, 0});
  RunSeconds(1.5f);
  for (const auto& [body, start] : starts) {
    // 1.5 s at 10 units a second make 15 units. The gate, 5 units ahead, is passed on the way and
    // adds the jump.
    EXPECT_THAT(body->Position(), IsNear(start + Vec2(15, 0) + kJump, 0.3f)) << body->Path();
    EXPECT_THAT(body->Velocity(), IsNear({10, 0}, 0.1f)) << body->Path();
  }
}

TEST_F(Teleport, LeavesBehindWhatIsNoLongerJointed) {
  PushWeightless(0);
  // Ejecting parts the rider from the vehicle, so the chassis is no longer reached through joints
  // and must stay where it is.
  Cart().currentPoseEjector->Eject();
  RunSeconds(0.1f);
  const Vec2 chassis = Piece("chassis").Get<RigidBody>()->Position();
  const Vec2 foot = Limb("left_foot").rb2->Position();
  Rider().TranslationInTeleport(kJump);
  EXPECT_THAT(Piece("chassis").Get<RigidBody>()->Position(), IsNear(chassis));
  EXPECT_THAT(Limb("left_foot").rb2->Position(), IsNear(foot + kJump));
}

TEST_F(Teleport, TakesAlongWhatIsStuckInHim) {
  Coast({10, 0});
  const Vec3 head = Limb("head").GetNode().Position3();
  // A child of the head's node, but with a kinematic body of its own, which no joint or force
  // would drag along.
  const Ref<Node> stuck = Spawn("RigidBody: {kinematic: true}", {Limb("head").GetNode(), head, 0});
  RunSeconds(0.2f);
  const Vec2 before = Center().Position();
  Rider().TranslationInTeleport(kJump);
  RunSeconds(0.1f);
  // Besides the jump, the rider coasts for 0.1 s at 10 units a second, which adds the 1 unit.
  EXPECT_THAT(Center().Position(), IsNear(before + kJump + Vec2(1, 0), 0.3f));
  EXPECT_THAT(stuck->Position(), IsNear(Limb("head").GetNode().Position(), 0.1f));
}

TEST_F(Teleport, BreaksTheGripOfWhatCannotComeAlong) {
  Coast({0, 0});
  Node& jaws = Spawn("RigidBody: {kinematic: true}", {.position = Limb("head").GetNode().Position3()});
  // The jaws hold the head by a joint but are neither part of the rider nor able to move. If the
  // joint survived the jump, it would pull him back across about 100 units.
  Limb("head").GetNode().Add<HingeJoint>().SetConnectedBody(jaws.Get<RigidBody>());
  RunSeconds(0.1f);
  const Vec2 head = Limb("head").rb2->Position();
  Rider().TranslationInTeleport(kJump);
  RunSeconds(0.2f);
  EXPECT_THAT(Limb("head").rb2->Position(), IsNear(head + kJump, 0.1f));
}

TEST_F(Teleport, TheFarGateIsLockedForHalfASecondAndThenLeadsBack) {
  PlaceGates();
  Coast({10, 0});
  // The gates are about 100 units apart, near x = 5 and x = -95, so -50 tells the two sides apart.
  ASSERT_TRUE(RunUntil([] { return Center().Position().x < -50; }));
  EXPECT_TRUE(Scenes::Find("a")->Get<TeleportGate>()->IsActive());
  RunSeconds(0.45f);
  EXPECT_FALSE(Scenes::Find("b")->Get<TeleportGate>()->IsActive());
  // He has drifted about 4.5 units past the far gate. Going back at the same speed takes nearly as
  // long again, and by then the half second of locking is over.
  SetVelocity({-10, 0});
  EXPECT_TRUE(RunUntil([] { return Center().Position().x > 0; }, 1));
}

TEST_F(Teleport, NoGateWorksWhileTheHazardsAreOff) {
  PlaceGates();
  Coast({10, 0});
  PropBase::StopProps();
  RunSeconds(1);
  // The gate stands 5 units ahead, so he has passed through it by now and simply coasted 10 units.
  EXPECT_NEAR(Center().Position().x, 10, 0.3f);
}

// Ground set by the far gate, as a player may set the gates against a wall or into the stairs. The rider comes in from
// the left of the near gate, so he would come out as far to the left of the far exit, and as low as he hangs below it.
TEST_F(Teleport, NeverSetsTheRiderDownInTheGround) {
  enum Where { kJustLeft, kJustBelow, kAllAround };
  struct Case {
    std::string_view ground;
    std::string_view layer;
    std::optional<Vec2> landing;  ///< From the far exit; none when the gate lets him by.
    Where where;
  };
  const Case cases[] = {
      {"a wall nearer than he would come out", "StaticEnvAsset", Vec2(), kJustLeft},
      {"a hazard's solid part there", "Obstacle", Vec2(), kJustLeft},
      {"a floor a little higher than his feet", "StaticEnvAsset", Vec2(0, 0.5f), kJustBelow},
      {"the far gate buried in the ground", "StaticEnvAsset", std::nullopt, kAllAround},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.ground);
    // Starts each case afresh, since the previous one left its ground, its gates and a moved rider
    // behind.
    SetUp();
    PlaceGates();
    const Vec2 exit = Scenes::Find("b")->Position();
    // The box round all solid colliders of cart and rider. The first collider seeds it, because a
    // box starting at zero would wrongly include the origin. Triggers are left out as they need no
    // room.
    std::optional<Rect> load;  // Of the rider and his cart, as they stand.
    for (const auto& collider : Cart().GetNode().GetAllBelow<Collider>()) {
      const Rect bounds = collider->Bounds();
      if (!collider->IsTrigger()) load = load.value_or(bounds).Including(bounds.min).Including(bounds.max);
    }
    // How far the load extends to the left of and below the centre part.
    const Vec2 reach = Center().Position() - load->min;
    // Beside him, it leaves him room with his centre on the exit; below, it reaches a little higher than his feet.
    constexpr float kMargin = 0.2f;
    constexpr Vec2 kSize{40, 40};
    // Half the block's size is added so that its near edge, not its centre, ends up at the wanted
    // distance. For the wall, the right edge lies at exit.x - reach.x - 0.2; for the floor, the
    // top lies at exit.y - reach.y + 0.2.
    const Vec2 groundCenter = test.where == kJustLeft    ? exit - Vec2(reach.x + kMargin + kSize.x / 2, 0)
                              : test.where == kJustBelow ? exit - Vec2(0, reach.y - kMargin + kSize.y / 2)
                                                         : exit;
    const Ref<Node> ground =
        Spawn(fmt::format("{{layer: {}, tag: Wall, BoxCollider: {{size: [{}, {}]}}}}", test.layer, kSize.x, kSize.y),
              {.position = Vec3(groundCenter, 0)});

    Coast({10, 0});
    // When the gate lets him by, he never gets to the far side and the wait runs out after its
    // second.
    ASSERT_EQ(RunUntil([] { return Center().Position().x < -50; }, 1), test.landing.has_value());
    if (test.landing) {
      EXPECT_LT(Distance(Center().Position(), exit + *test.landing), 0.3f);
    } else {
      // A jump would have locked the far gate, so its being active shows that none took place.
      EXPECT_TRUE(Scenes::Find("b")->Get<TeleportGate>()->IsActive());
    }
    for (const auto& collider : Cart().GetNode().GetAllBelow<Collider>()) {
      EXPECT_FALSE(!collider->IsTrigger() && collider->IsTouchingAny(LayerMask::Of(ground->Layer())))
          << collider->Path();
    }
    EXPECT_THAT(Center().Velocity(), IsNear({10, 0}, 0.1f));
  }
}

TEST_F(Teleport, OnlyTheCentrePartUsesAGate) {
  PlaceGates();
  // Raises the gate to the head, its lower edge 0.8 - 0.5 = 0.3 above the head's position and out
  // of the centre part's way. A rider who was taken would end near x = -90 instead of 10.
  Scenes::Find("a")->SetPosition(Limb("head").GetNode().Position() + Vec2(5, 0.8f));
  Coast({10, 0});
  RunSeconds(1);
  EXPECT_NEAR(Center().Position().x, 10, 0.3f);
}

}  // namespace
}  // namespace kerflop
