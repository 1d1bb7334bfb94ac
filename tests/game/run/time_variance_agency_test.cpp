/*
 * Hurts a rider and watches the time scale and the physics step, which shrink together: at a scale
 * of 0.2 the step of 0.02 becomes 0.004. A hard hit or a quick series of breaks starts slow
 * motion, and a lock-out follows it. The tests step through these phases in order, so their waits
 * add up.
 */
#include "game/run/time_variance_agency.h"

#include "support/cart_test.h"

namespace kerflop {
namespace {

class SlowMotion : public CartTest {
 protected:
  // Also true when slow motion was already running, so a true answer alone does not show that this
  // hit started it.
  bool AHardHitSlowsTime() {
    Hurt("head", 60);
    return Time::Scale() == 0.2f;
  }
};

TEST_F(SlowMotion, LastsOneAndAHalfRealSecondsAndIsThenLockedOutForFive) {
  ASSERT_TRUE(AHardHitSlowsTime());
  EXPECT_FLOAT_EQ(Time::PhysicsStep(), 0.004f);
  RunSeconds(1.4f);
  EXPECT_TRUE(AHardHitSlowsTime());  // This one does not prolong it.
  // 1.55 s after the first hit. Had the second hit started the time afresh, it would last until
  // 2.9 s.
  RunSeconds(0.15f);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(Time::PhysicsStep(), 0.02f);

  // The lock-out counts from the end at 1.5 s, so it lifts at 6.5 s: this hit comes at 6.35 s, the
  // next at 6.55 s.
  RunSeconds(4.8f);
  EXPECT_FALSE(AHardHitSlowsTime());
  RunSeconds(0.2f);
  EXPECT_TRUE(AHardHitSlowsTime());
}

TEST_F(SlowMotion, StartsAtTheFifthBreakWithinATenthOfASecond) {
  // Five breaks have four gaps: 12 frames in all at 3 apart, 8 at 2 apart. The second before them
  // keeps the breaks of an earlier call out of the count.
  const auto breakFive = [this](int framesApart) {
    RunSeconds(1);
    for (const char* limb : {"head", "left_leg", "right_leg", "left_foot", "right_foot"}) {
      EXPECT_FALSE(TimeVarianceAgency::IsInSlowMotionMode());
      Limb(limb).AddDameFromProps(40);
      RunFrames(framesApart);
    }
    return TimeVarianceAgency::IsInSlowMotionMode();
  };
  EXPECT_FALSE(breakFive(3));
  EXPECT_TRUE(breakFive(2));
}

TEST_F(SlowMotion, ReturnsToHalfSpeedInTheHomeDemo) {
  Manager().homeDemo = true;
  ASSERT_TRUE(AHardHitSlowsTime());
  RunSeconds(1.6f);
  EXPECT_EQ(Time::Scale(), 0.5f);
  EXPECT_EQ(Time::PhysicsStep(), 0.01f);
}

TEST_F(SlowMotion, ClearingRestoresFullSpeedAndLiftsTheLockOut) {
  ASSERT_TRUE(AHardHitSlowsTime());
  TimeVarianceAgency::ClearSlowMotion();
  // Clearing a running slow motion still leaves the lock-out behind. A second clearing, during the
  // lock-out, lifts it.
  EXPECT_FALSE(AHardHitSlowsTime());
  RunSeconds(2);
  EXPECT_FALSE(AHardHitSlowsTime());
  TimeVarianceAgency::ClearSlowMotion();
  EXPECT_TRUE(AHardHitSlowsTime());
}

TEST_F(SlowMotion, EndsWhenItsSceneUnloads) {
  ASSERT_TRUE(AHardHitSlowsTime());
  ASSERT_TRUE(Scenes::Load("BareRun"));
  EXPECT_FALSE(TimeVarianceAgency::IsInSlowMotionMode());
  EXPECT_EQ(Time::Scale(), 1);
  Prepare("flat", "testcart");
  RunSeconds(5.1f);
  EXPECT_TRUE(AHardHitSlowsTime());
}

}  // namespace
}  // namespace kerflop
