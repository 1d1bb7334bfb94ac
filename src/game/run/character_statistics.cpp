/*
 * Scores one run by listening to the rider's limbs and the vehicle's parts. Signals from breaks
 * and bleeding raise raw counters as they arrive, and a routine that runs once a frame turns those
 * counters, the rider's spin and the time since the push into scores and gold. Insurance gold goes
 * another way: it is worked out inside the signal handlers. `KerflopManager` must set
 * `kerflopTime` before it makes the record, because the run time is measured from there.
 */
#include "game/run/character_statistics.h"

#include <algorithm>
#include <cmath>

#include "framework/scheduling/lwatcher.h"
#include "game/character/ragdoll/body_part.h"
#include "game/character/vehicles/vehicle_manager.h"
#include "game/character/vehicles/vehicle_part.h"
#include "game/run/kerflop_manager.h"
#include "platform/core/clock.h"

namespace kerflop {
namespace {

constexpr int kScorePerVehiclePart = 100;
constexpr int kScorePerFlip = 50;

// A bone counts as a percentage of a 14-limb skeleton.
constexpr float kBonesPerPercent = 0.14f;
// Seven broken bones give 7 / 0.14 = 50 percent, which scores 50 * 80 = 4000.
constexpr float kScorePerPercent = 80;

constexpr float kScoreSecondsPerCoin = 1000;
constexpr float kMostGoldEarned = 1500;
constexpr int kGoldPerHurt = 10;
constexpr int kDamagePerGold = 7;

}  // namespace

CharacterStatistics::CharacterStatistics()
    : body(VehicleManager::CurrentBody()), vehicle(VehicleManager::currentVechicle()) {
  // Without a rider or a vehicle nothing is connected and no routine starts, so the scores stay at
  // zero.
  if (!body || !vehicle) return;
  for (const auto& [name, limb] : body->parts) Watch(*limb);
  for (const auto& part : vehicle->parts) part->onJointBreak.Connect(*this, [this] { ++vehiclePartBroken; });
  if (const Ref<Node> center = body->GetTransformCenter()) centerPartRigidBody = center->Get<RigidBody>();
  watchingRoutine = LWatcher::RunMeEveryNFrames({*this, [this] { Update(); }}, 1);
}

void CharacterStatistics::Watch(BodyPart& limb) {
  limb.onBoneBreak.Connect(*this, [this] { ++boneBroken; });
  limb.onBoneBreakFirstTime.Connect(*this, [this](int hurt) { Claim(hurt, 0); });
  limb.onBleedFirstTime.Connect(*this,
                                [this](int hurt) { Claim(hurt, static_cast<int>(dameFromProps) / kDamagePerGold); });
}

// Each claim replaces the payout so far.
void CharacterStatistics::Claim(int hurt, int extraGold) {
  // The sum grows even without insurance. With it, a first bleeding that brings the sum to 5 after
  // 70 damage from props pays 70 / 7 + 5 * 10 = 60 gold.
  hurtSum += hurt;
  const auto run = KerflopManager::instance();
  if (run && run->insuranceOn()) goldFromInsurance = std::min(extraGold + hurtSum * kGoldPerHurt, maxGoldFromInsurace);
}

void CharacterStatistics::Update() {
  // The absolute value makes spins in either direction add up instead of cancelling out. An angle
  // of 800 counts as two flips, since `GetSpinCount` drops the unfinished turn.
  if (centerPartRigidBody) spinAngle += std::abs(centerPartRigidBody->AngularVelocity()) * Time::Delta();
  if (const auto run = KerflopManager::instance()) totalTime = Time::Now() - run->kerflopTime;

  vehicleBreakingScore = vehiclePartBroken * kScorePerVehiclePart;
  boneBreakingScore = static_cast<int>(static_cast<float>(boneBroken) / kBonesPerPercent * kScorePerPercent);
  flipScore = GetSpinCount() * kScorePerFlip;
  totalScore = boneBreakingScore + vehicleBreakingScore + flipScore + static_cast<int>(dameFromProps);

  // Time multiplies the score: 4000 points after 30 seconds earn 120 gold. The clamp comes before
  // the cast, so the conversion to int stays in range.
  const float gold = totalTime * static_cast<float>(totalScore) / kScoreSecondsPerCoin;
  goldEarned = static_cast<int>(std::clamp(gold, 0.0f, kMostGoldEarned));
}

}  // namespace kerflop
