/*
 * Aims a rail at the rider and launches the warhead that sits on it, once. The base class does the
 * aiming and timing, while a derived class finds its own projectile and hands it over through
 * Projectile. A derived onCreate has to call the base one, which finds the axis and draws the
 * aiming time.
 */
#include "game/hazards/launchers/warhead_launcher.h"

#include "framework/core/transform_utility.h"
#include "game/hazards/hazard_common.h"
#include "platform/core/random.h"
#include "platform/scene/fields.h"

namespace kerflop {
namespace {

constexpr int kFramesPerLook = 4;
constexpr float kShortestAim = 1;
constexpr float kLongestAim = 1.5f;

}  // namespace

void WarheadLauncher::Describe(Fields& fields) {
  fields.Add("attackRadius", attackRadius);
  fields.Add("rotationSpeed", rotationSpeed);
}

void WarheadLauncher::onCreate() {
  axis = FindChild(*this, "axis");
  delayLaunchTime = Random::Range(kShortestAim, kLongestAim);
}

void WarheadLauncher::onFrame() {
  ++frame;
  if (!isActive() || !isJetPlaneReady || !FindTarget()) return;
  // The answer is kept for the frames between looks, so the rail may react up to three frames
  // late.
  if (frame % kFramesPerLook == 0) inAttackArea = IsTargetWithin(GetNode(), attackRadius);
  if (!inAttackArea) return;
  RotationAxisToTarget();
  // Time out of range does not count, and coming back resumes the countdown where it stopped.
  if (CountDown(delayLaunchTime) <= 0) LaunchJetPlane();
}

void WarheadLauncher::RotationAxisToTarget() {
  const auto target = FindTarget();
  if (!target || !axis) return;
  // The angle is meant for the right axis; half a turn brings the negative right axis onto the
  // target instead.
  TurnTowards(*axis, AngleToPointAt(*axis, *target) - 180, rotationSpeed);
  KeepUpright(*axis, GetNode(), *target, lookAtRight);
}

void WarheadLauncher::LaunchJetPlane() {
  isJetPlaneReady = false;
  if (const auto projectile = Projectile()) projectile->Launch();
}

void MissileProp::onCreate() {
  WarheadLauncher::onCreate();
  missileBullet = FindChild<MissileBullet>(*this, "MissileBullet");
}

void JetPlaneBase::onCreate() {
  WarheadLauncher::onCreate();
  jetPlaneBullet = FindChild<JetPlaneBullet>(*this, "jetPlaneBullet");
}

}  // namespace kerflop
