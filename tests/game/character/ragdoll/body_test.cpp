/*
 * Checks when a run ends by itself and how a body finds its limbs. The first group pushes a pinned
 * rider, carries the cart along at a chosen speed and measures the real time until the map is
 * gone. Stillness starts a countdown, and what counts as still depends on speed and on how long
 * the watch has run. The second group looks limbs up by name and compares the centre of gravity
 * with the centre part.
 */
#include "game/character/ragdoll/body.h"

#include "support/cart_test.h"

namespace kerflop {
namespace {

using testing::ElementsAre;

class EndWatch : public CartTest {
 protected:
  /// Real seconds from now until the run ends, while the centre part is carried along at that speed.
  float SecondsToTheEnd(float speed, float patience) {
    const float start = Time::RealNow();
    // The run has ended once there is no current map. The step uses the scaled frame time, while
    // the measured time is real.
    for (; MapManager::currentMap(); RunFrames()) {
      if (Time::RealNow() - start > patience) return kNever;
      Node& cart = Cart().GetNode();
      cart.SetPosition(cart.Position() + kRight * (speed * Time::Delta()));
    }
    return Time::RealNow() - start;
  }

  // Negative, so it cannot be mistaken for a measured time.
  static constexpr float kNever = -1;
};

TEST_F(EndWatch, CountsDownAndEndsFiveSecondsAfterAStillPush) {
  PushAndPin();
  EXPECT_NEAR(SecondsToTheEnd(0, 10), 5, 0.05f);
  EXPECT_THAT(Screens().countdown, ElementsAre("", "3", "2", "1", ""));
}

TEST_F(EndWatch, ASlowCreepKeepsACountGoing) {
  PushAndPin();
  RunSeconds(2);
  // Two of the five seconds are already over, and a creep of 0.45 does not restart them, so 3
  // remain.
  EXPECT_NEAR(SecondsToTheEnd(0.45f, 10), 3, 0.05f);
}

TEST_F(EndWatch, AJoltResetsTheCountAndACreepStartsNoneUntilTheThresholdHasGrown) {
  PushAndPin();
  RunSeconds(2.2f);
  // A speed of 0.6 for a tenth of a second is enough to clear the count that had reached "3".
  ASSERT_EQ(SecondsToTheEnd(0.6f, 0.1f), kNever);
  EXPECT_THAT(Screens().countdown, ElementsAre("", "3", ""));

  // The threshold takes 20.7 s to double from 0.02, and the watch has run for 1.3 s.
  EXPECT_NEAR(SecondsToTheEnd(0.04f, 40), 20.7f - 1.3f + 4, 0.3f);
}

TEST_F(EndWatch, ARiderWhoNeverSettlesIsStoppedAfterAMinute) {
  PushAndPin();
  // At this speed no count starts by itself. After 60 s one is started anyway, and its 5 s make
  // 65.
  EXPECT_NEAR(SecondsToTheEnd(2, 70), 65, 0.1f);
}

TEST_F(EndWatch, CountsGameTime) {
  PushAndPin();
  Time::SetScale(0.5f);
  // At half speed, 5 s of game time take 10 s of real time.
  EXPECT_NEAR(SecondsToTheEnd(0, 20), 10, 0.1f);
}

using Ragdoll = CartTest;

TEST_F(Ragdoll, KnowsItsLimbsAndWhereItsCentreIs) {
  const Ref<Body> body = VehicleManager::CurrentBody();
  EXPECT_EQ(body->parts.size(), 14);
  EXPECT_FALSE(body->GetPart("tail"));
  for (const auto& [name, limb] : body->parts) EXPECT_EQ(limb->GetNode().Parent(), body->sceneObject) << name;
  Push(1);
  RunSeconds(0.5f);
  EXPECT_THAT(Vec2(body->centerOfGravity), IsNear(Center().GetNode().Position()));
}

TEST_F(Ragdoll, OfTwoLimbsOfOneNameTheShallowerCounts) {
  // The deeper head comes first in the list, so a plain depth-first search would return hurtRatio
  // 1. The expected 2 shows that depth decides.
  Node& pose = Spawn(R"(
    children:
      - {children: [{name: head, SpriteRenderer: , RigidBody: , BodyPart: {hurtRatio: 1}}]}
      - {name: head, SpriteRenderer: , RigidBody: , BodyPart: {hurtRatio: 2}})");
  const Body body(pose);
  EXPECT_EQ(body.parts.at("head")->hurtRatio, 2);
  EXPECT_FALSE(body.GetTransformCenter());
}

}  // namespace
}  // namespace kerflop
