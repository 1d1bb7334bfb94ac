/*
 * Slows game time when bones break in a burst or a caller asks, and restores it by a scheduled job
 * or when the scene unloads. Both endings go through EndSlowMotion, which stamps the real time
 * from which the lock-out counts. The static methods share one launch-wide object, reached through
 * Agency().
 */
#include "game/run/time_variance_agency.h"

#include <algorithm>
#include <string>

#include "framework/scheduling/lwatcher.h"
#include "game/run/game_config.h"
#include "game/run/kerflop_manager.h"
#include "platform/core/clock.h"
#include "platform/scene/scenes.h"

namespace kerflop {
namespace {

constexpr float kSlowScale = 0.2f;
constexpr float kBurstSeconds = 0.1f;
constexpr float kLockOutSeconds = 5;

TimeVarianceAgency& Agency() { return Launch::State<TimeVarianceAgency>(); }

}  // namespace

TimeVarianceAgency::TimeVarianceAgency() {
  // The job that would end it goes with the scene.
  Scenes::Unloaded().Connect([this](const std::string&) {
    if (timeMode == TimeMode::SLOWED) EndSlowMotion();
  });
}

void TimeVarianceAgency::BreakBone() {
  auto& times = Agency().boneBrokenTime;
  std::shift_left(times.begin(), times.end(), 1);
  times.back() = Time::Now();
  // Breaks at 2.00, 2.02, 2.04, 2.06 and 2.09 span 0.09 seconds and pass. Until five are recorded
  // the front is still kNever, which makes the span huge.
  if (times.back() - times.front() < kBurstSeconds) EnterSlowMotionMode(kSlowMotionSeconds);
}

void TimeVarianceAgency::EnterSlowMotionMode(float duration) {
  if (Agency().timeMode != TimeMode::NORMAL || Time::RealNow() - Agency().lastSlowMotionEnd < kLockOutSeconds) return;
  SetTimeScale(kSlowScale);
  Agency().timeMode = TimeMode::SLOWED;
  LWatcher::Schedule([] { Agency().EndSlowMotion(); }, duration, true);
}

void TimeVarianceAgency::EndSlowMotion() {
  // There may be no run, as when the scene has gone, and then the scale is 1.
  const auto run = KerflopManager::instance();
  SetTimeScale(run ? run->NormalTimeScale() : 1);
  timeMode = TimeMode::NORMAL;
  lastSlowMotionEnd = Time::RealNow();
}

void TimeVarianceAgency::ClearSlowMotion() {
  SetTimeScale(1);
  // Lifts the lock-out. If a slow motion is under way, its job still runs later and stamps a new
  // end.
  Agency().lastSlowMotionEnd = kNever;
}

bool TimeVarianceAgency::IsInSlowMotionMode() { return Agency().timeMode == TimeMode::SLOWED; }

void TimeVarianceAgency::SetTimeScale(float scale) {
  Time::SetScale(scale);
  Time::SetPhysicsStep(scale * GameConfig::FIXED_DELTA_TIME);
}

}  // namespace kerflop
