/*
 * Checks how the events of a run turn into score, coins and insurance payout. A test pushes the
 * cart, causes breaks, spins or prop damage, and reads the totals from Score(). Insurance has to
 * be arranged before the push, and damage done before the push is not scored but can still affect
 * later claims.
 */
#include "game/run/character_statistics.h"

#include "game/character/ragdoll/parts_in_a_body_manager.h"
#include "game/character/vehicles/vehicle_part.h"
#include "support/cart_test.h"

namespace kerflop {
namespace {

constexpr float kBreakingDamage = 31;

class RunScore : public CartTest {
 protected:
  // The gold has to cover the price by the time of the push, or the insurance is off for the run.
  void PushInsured() {
    SetGold(KerflopManager::insurancePrice);
    Manager().ToggleInsurance();
    PushAndPin();
  }

  void MakeTheHeadBleed() {
    RunSeconds(0.5f);
    ThrowAtHead("SharpEnvObstacles", 10);
  }
};

TEST_F(RunScore, CountsEveryBrokenBone) {
  PushAndPin();
  std::vector<int> scores;
  for (const auto& limb : Limb("head").myParentManager->childrenBodyPart) {
    Hurt(limb->GetNode().name, kBreakingDamage);
    scores.push_back(Score().boneBreakingScore);
    if (scores.size() == 7) break;
  }
  // Each value is 4000 * n / 7 rounded down, as in 8000 / 7 = 1142. Adding a rounded 571 per bone
  // would end at 3997 instead of 4000.
  EXPECT_THAT(scores, testing::ElementsAre(571, 1142, 1714, 2285, 2857, 3428, 4000));
  // The damage itself scores too: 7 * 31 = 217 on top of the bones.
  EXPECT_EQ(Score().totalScore, 4000 + 7 * 31);
}

TEST_F(RunScore, CountsAVehiclePartOnceHoweverManyOfItsJointsBreak) {
  // Joints this weak all give way in one push, yet the part may score its 100 only once.
  for (const auto& joint : Piece("trailer").GetAll<Joint>()) joint->breakForce = 1;
  Push(1);
  RunSeconds(0.2f);
  EXPECT_FALSE(Piece("trailer").Get<Joint>());
  EXPECT_EQ(Piece("trailer").Layer(), 0);
  EXPECT_EQ(Score().vehiclePartBroken, 1);
  EXPECT_EQ(Score().vehicleBreakingScore, 100);
  EXPECT_EQ(Score().totalScore, 100);
}

TEST_F(RunScore, CountsWholeTurnsInEitherDirection) {
  PushAndPin();
  // 400 degrees in a second is one full turn with 40 to spare. The spin back must add a second
  // turn, not cancel the first.
  for (const float spin : {400, -400}) {
    Center().SetAngularVelocity(spin);
    RunSeconds(1);
  }
  EXPECT_EQ(Score().GetSpinCount(), 2);
  EXPECT_EQ(Score().flipScore, 100);
  EXPECT_EQ(Score().totalScore, 100);
}

TEST_F(RunScore, PaysForScoreTimesSecondsUpToACap) {
  PushAndPin();
  Score().AddDameFromProps(2000.9f);
  for (const auto& [seconds, coins] : {std::pair{8.0f, 16}, {900.0f, 1500}}) {
    // Moving the start time back stands in for a long run. 2000 points * 8 s / 1000 gives 16
    // coins; 900 s would give 1800, but 1500 is paid.
    Manager().kerflopTime = Time::Now() - seconds;
    RunFrames();
    EXPECT_EQ(Score().totalScore, 2000);
    EXPECT_EQ(Score().goldEarned, coins);
  }
}

TEST_F(RunScore, EachInsuranceClaimReplacesTheLast) {
  Limb("head").hurtRatioBleed = 5;
  Limb("left_leg").hurtRatio = 3;
  Limb("right_leg").hurtRatio = 200;
  PushInsured();
  Score().AddDameFromProps(683);
  MakeTheHeadBleed();
  // (683 + 17) / 7 + 50 = 150. The break below lowers the payout to 80, which shows that a new
  // claim replaces a larger one.
  EXPECT_EQ(Score().goldFromInsurance, (683 + 17) / 7 + 50);
  MakeTheHeadBleed();
  EXPECT_EQ(Score().hurtSum, 5);

  Hurt("left_leg", kBreakingDamage);
  // 80 fits ten times the summed ratios, 5 + 3. With the right leg's 200 the same sum would give
  // 2080, and 1000 is paid.
  EXPECT_EQ(Score().goldFromInsurance, 80);
  RunSeconds(1);
  Hurt("left_leg", kBreakingDamage);
  EXPECT_EQ(Score().boneBroken, 2);
  EXPECT_EQ(Score().goldFromInsurance, 80);

  Hurt("right_leg", kBreakingDamage);
  EXPECT_EQ(Score().goldFromInsurance, 1000);
}

TEST_F(RunScore, TheUninsuredGetNoPayout) {
  PushAndPin();
  Hurt("head", kBreakingDamage);
  EXPECT_EQ(Score().hurtSum, Limb("head").hurtRatio);
  EXPECT_EQ(Score().goldFromInsurance, 0);
}

TEST_F(RunScore, ALimbBrokenBeforeThePushHasUsedUpItsClaim) {
  Hurt("head", kBreakingDamage);
  RunSeconds(1);
  PushInsured();
  Hurt("head", kBreakingDamage);
  EXPECT_EQ(Score().boneBroken, 1);
  EXPECT_EQ(Score().goldFromInsurance, 0);
}

}  // namespace
}  // namespace kerflop
