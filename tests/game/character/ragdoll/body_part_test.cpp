/*
 * Hurts single limbs directly, by thrown objects and by hazards, and checks what that does to
 * score, overlays, speed of time and textures. A limb collects damage and judges it afterwards
 * against rising thresholds, so most tests pin the rider, hurt a limb, let some time pass and then
 * read the result. Many effects are throttled or capped, and those tests sample just before and
 * just after the expected moment. Tables with several cases prepare a new rider for each, because
 * broken bones and score would otherwise carry over.
 */
#include "game/character/ragdoll/body_part.h"

#include "game/character/effects/blood_generator.h"
#include "game/run/time_variance_agency.h"
#include "platform/render/effects/particle_effect.h"
#include "platform/render/texture.h"
#include "support/cart_test.h"

namespace kerflop {
namespace {

// Game seconds after a hit at which its overlays are fully shown. Where time may be slowed, the
// wait must be divided by the time scale.
constexpr float kOverlayPeak = 0.3f;

class LimbDamage : public CartTest {
 protected:
  void SetUp() override {
    CartTest::SetUp();
    RunSeconds(3.1f);  // Hazards that count only so often start counting at launch.
  }

  // Compares with pure white, so an overlay that is half faded or burnt black does not count as
  // showing.
  static bool IsShowing(const Ref<SpriteRenderer>& overlay) { return overlay->color == kWhite; }
  // Flames are particle effects below the limb's node, so any such effect is taken for fire.
  static bool IsOnFire(const BodyPart& limb) { return !limb.GetNode().GetAllBelow<ParticleEffect>().empty(); }
  static int Splashes() { return BloodGenerator::instance()->GetNode().ChildCount(); }

  /// Whether `act` changes any pixel of the limb.
  static bool Marks(const BodyPart& limb, const std::function<void()>& act) {
    // Looks the sprite up anew on each call, so a mark is also noticed when the limb swaps in a
    // texture of its own to take it.
    const auto pixels = [&limb] {
      const Texture& texture = *limb.normalSR->sprite->GetTexture();
      std::vector<Color32> all;
      for (int y = 0; y < texture.Height(); ++y) {
        for (int x = 0; x < texture.Width(); ++x) all.push_back(texture.GetPixel(x, y));
      }
      return all;
    };
    const auto before = pixels();
    act();
    return pixels() != before;
  }

  /// A different spot on the trunk for each `n`.
  static Vec2 Spot(const BodyPart& limb, int n) { return limb.GetNode().Position() + DirectionOf(n * 45.0f) * 0.15f; }
};

TEST_F(LimbDamage, IsJudgedAgainstThreeThresholds) {
  // Each threshold is tested on both sides. Flash and break need more than 15 and 30, so the exact
  // values do nothing new, while slow motion starts at 50 itself.
  const struct {
    float damage;
    bool flashes, breaks, slows;
  } cases[] = {{15, false, false, false},  {15.1f, true, false, false}, {30, true, false, false},
               {30.1f, true, true, false}, {49.9f, true, true, false},  {50, true, true, true}};
  for (const auto& [damage, flashes, breaks, slows] : cases) {
    SCOPED_TRACE(damage);
    Prepare("flat", "testcart");
    PushAndPin();
    Hurt("head", damage);
    // Must be read before the wait below, which itself depends on the time scale that slow motion
    // sets.
    EXPECT_EQ(TimeVarianceAgency::IsInSlowMotionMode(), slows);
    RunSeconds(kOverlayPeak / Time::Scale() - 0.05f);
    EXPECT_EQ(IsShowing(Limb("head").hitSR), flashes);
    EXPECT_EQ(IsShowing(Limb("head").boneSR), breaks);
    EXPECT_EQ(Score().boneBroken, breaks);
  }
}

TEST_F(LimbDamage, ALaterHitReplacesThePendingOneButBothAreScored) {
  PushAndPin();
  // 45 alone would break the bone, but the 10 that follow take its place before it is judged. The
  // score adds up both: 45 + 10 = 55.
  Limb("head").AddDameFromProps(45);
  Hurt("head", 10);
  EXPECT_EQ(Score().boneBroken, 0);
  EXPECT_EQ(Score().dameFromProps, 55);
}

TEST_F(LimbDamage, ABoneBreaksAgainOnlyOnceItsOverlaysHaveFaded) {
  PushAndPin();
  Hurt("head", 40);
  // The overlays of the first break are still fading here, so the second hit breaks nothing. A
  // tenth of a second later they are fully transparent and the bone can break again.
  RunSeconds(0.75f);
  Hurt("head", 40);
  EXPECT_EQ(Score().boneBroken, 1);
  RunSeconds(0.1f);
  EXPECT_EQ(Limb("head").hitSR->color.a + Limb("head").boneSR->color.a, 0);
  Hurt("head", 40);
  EXPECT_EQ(Score().boneBroken, 2);

  // The bone has just broken and cannot break again yet, but slow motion does not depend on that.
  Hurt("head", 50);
  EXPECT_EQ(Score().boneBroken, 2);
  EXPECT_TRUE(TimeVarianceAgency::IsInSlowMotionMode());
}

TEST_F(LimbDamage, AContactHurtsByItsSpeedAndByWhatIsHit) {
  // The same speed of 35 or 45 gives different results by tag: a wall breaks bones at 35 and draws
  // blood at 45, while a plain object at 45 only breaks. The sharp obstacle deals a fixed 17,
  // which is below the break threshold of 30.
  const struct {
    const char* tag;
    float speed;
    int bones, hazardDamage;
    bool splashes;
  } cases[] = {{"Plain", 25, 0, 0, false},
               {"Plain", 45, 1, 0, false},
               {"Wall", 35, 1, 0, false},
               {"ScalingBlock", 35, 1, 0, false},  // It draws blood only from a limb that is itself fast.
               {"Wall", 45, 1, 0, true},
               {"SharpEnvObstacles", 40, 0, 17, true}};
  for (const auto& [tag, speed, bones, hazardDamage, splashes] : cases) {
    SCOPED_TRACE(fmt::format("{} at {}", tag, speed));
    Prepare("flat", "testcart");
    PushAndPin();
    ThrowAtHead(tag, speed);
    EXPECT_EQ(Score().boneBroken, bones);
    EXPECT_EQ(Score().dameFromProps, hazardDamage);
    EXPECT_EQ(!BloodGenerator::instance()->GetNode().GetAllBelow<ParticleEffect>().empty(), splashes);
  }
}

TEST_F(LimbDamage, ASecondSharpHitAtOnceCountsByItsSpeed) {
  PushAndPin();
  ThrowAtHead("SharpEnvObstacles", 40);
  // The hazard damage stays at 17, so this hit is not scored as a sharp one. It is judged by its
  // speed of 40 instead, which is enough to break the bone.
  ThrowAtHead("SharpEnvObstacles", 40);
  EXPECT_EQ(Score().dameFromProps, 17);
  EXPECT_EQ(Score().boneBroken, 1);
}

TEST_F(LimbDamage, AFastLimbBleedsOnAScalingBlock) {
  // The block is at rest and the rider moves: 28 * 0.3 = 8.4 units, enough to reach it 5 units
  // ahead.
  Spawn("{tag: ScalingBlock, position: [5, 52], RigidBody: {mass: 0.1, gravityScale: 0}, BoxCollider: }");
  Coast({28, 0});
  RunSeconds(0.3f);
  EXPECT_GT(Splashes(), 0);
}

TEST_F(LimbDamage, ABonfireLightsEveryLimbButScoresOnce) {
  PushWeightless(0);
  Spawn("{tag: Bonfire, position: [0, 52], CircleCollider: {radius: 5, isTrigger: true}}");
  RunSeconds(1.9f);
  // Many limbs burn at once, but the 14 points are given a single time, not once for each limb.
  EXPECT_EQ(Score().dameFromProps, 14);
  for (const auto& [name, limb] : Score().body->parts) EXPECT_TRUE(IsOnFire(*limb)) << name;
  RunSeconds(0.2f);
  EXPECT_FALSE(IsOnFire(Limb("head")));
}

TEST_F(LimbDamage, FireAddsUpToFourSeconds) {
  // 3 + 2 would be 5 s, but the total is cut to 4, so the flames are there at 3.9 s and gone at
  // 4.1 s.
  Limb("head").Burned(3);
  Limb("head").Burned(2);
  RunSeconds(3.9f);
  EXPECT_TRUE(IsOnFire(Limb("head")));
  RunSeconds(0.2f);
  EXPECT_FALSE(IsOnFire(Limb("head")));
}

TEST_F(LimbDamage, TheBurntLookKeepsBonesWholeForThreeSeconds) {
  PushAndPin();
  Hurt("head", 40);
  Limb("head").ShowBurnBlack();
  // Without the burnt look the overlays would have faded long ago and the next hit would break the
  // bone. It still counts as broken until the look ends, by 3.1 s.
  RunSeconds(2.5f);
  EXPECT_EQ(Limb("head").hitSR->color, kBlack);
  EXPECT_TRUE(IsShowing(Limb("head").boneSR));
  Hurt("head", 40);
  EXPECT_EQ(Score().boneBroken, 1);
  RunSeconds(0.6f);
  Hurt("head", 40);
  EXPECT_EQ(Score().boneBroken, 2);
}

TEST_F(LimbDamage, AFlashCutShortByTheBurntLookDoesNotBlockLaterOnes) {
  // 20 is above the flash threshold and below the break threshold, so only the hit overlay is
  // involved. The burnt look interrupts it before it has run its course.
  Hurt("head", 20);
  Limb("head").ShowBurnBlack();
  RunSeconds(3.1f);
  Hurt("head", 20);
  RunSeconds(kOverlayPeak);
  EXPECT_TRUE(IsShowing(Limb("head").hitSR));
}

TEST_F(LimbDamage, ALimbTakesThreeBulletHolesAndTheBodyOneAtATime) {
  BodyPart& trunk = Limb("vertebra_2");
  const auto shoot = [](BodyPart& limb, int n) {
    return Marks(limb, [&] { limb.LostABodyPartByBullet(Spot(limb, n)); });
  };
  for (int shot = 0; shot < 3; ++shot) {
    EXPECT_TRUE(shoot(trunk, shot));
    // This limb has no hole yet, but the shot follows at once on the trunk's, so the pause that
    // holds for the whole body refuses it.
    EXPECT_FALSE(shoot(Limb("vertebra_1"), 2));
    RunSeconds(0.15f);
  }
  // The pause is over, so only the trunk's limit of three can refuse this shot. The next line
  // proves it: another limb takes a hole at the same moment.
  EXPECT_FALSE(shoot(trunk, 3));
  EXPECT_TRUE(shoot(Limb("vertebra_1"), 2));
  // The holes must go into the limbs' own textures. Painting the loaded skin would mark whoever
  // wears it next.
  EXPECT_FALSE(Sprite::Load("Characters/Skins/default/normal#normal_6")->GetTexture()->IsPainted());
}

TEST_F(LimbDamage, ALimbTakesSevenAcidMarksATenthOfASecondApart) {
  BodyPart& trunk = Limb("vertebra_2");
  const auto splash = [&](int n) { return Marks(trunk, [&] { trunk.HitByAxit(Spot(trunk, n), {0, 1, 0, 1}); }); };
  for (int hit = 0; hit < 8; ++hit) {
    // Hits 0 to 6 leave a mark and the eighth does not. The extra splash aims at a different spot,
    // so it is refused for its timing and not because the pixels are already stained.
    EXPECT_EQ(splash(hit), hit < 7);
    EXPECT_FALSE(splash(hit + 1));
    RunSeconds(0.15f);
  }
}

TEST_F(LimbDamage, HingeLimitsShiftWithThePose) {
  const auto straight = Piece("loose/left_thigh").Get<HingeJoint>();
  const auto bent = Piece("loose/right_thigh").Get<HingeJoint>();
  // Both thighs allow the same range of movement, but the bent one has its limits shifted down by
  // 90 degrees.
  EXPECT_NEAR(bent->lowerAngle, straight->lowerAngle - 90, 1e-3f);
  EXPECT_NEAR(bent->upperAngle, straight->upperAngle - 90, 1e-3f);
}

TEST_F(LimbDamage, BloodIsThrottledAndItsSplashesAreReused) {
  // The waits add up to 0, 0.05, 0.1 and 3.1 s. The blood at 0.05 s comes too soon, the one at 0.1
  // s makes a second splash, and the last one reuses a splash instead of adding a third.
  for (const auto& [secondsLater, splashes] : {std::pair{0.0f, 1}, {0.05f, 1}, {0.05f, 2}, {3.0f, 2}}) {
    RunSeconds(secondsLater);
    ShedBloodAt({secondsLater, 5});
    EXPECT_EQ(Splashes(), splashes);
  }
  const Node& splash = BloodGenerator::instance()->GetNode().Child(0);
  EXPECT_TRUE(splash.IsActive());
  // Each shedding uses its wait as x, so x = 3 shows that the first splash was moved to the place
  // of the last one.
  EXPECT_THAT(splash.Position(), IsNear({3, 5}));
  Manager().ResetKerflop();
  // The reset switches the splash off but keeps its node, so the reference is still valid.
  EXPECT_FALSE(splash.IsActive());
}

}  // namespace
}  // namespace kerflop
