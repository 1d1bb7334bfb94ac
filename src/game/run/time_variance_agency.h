#pragma once

#include <array>
#include <limits>

namespace kerflop {

/// Slow motion, for a very hard hit or a burst of broken bones.
class TimeVarianceAgency {
 public:
  enum class TimeMode { PAUSED, SLOWED, NORMAL };

  static constexpr float kSlowMotionSeconds = 1.5f;

  TimeVarianceAgency();

  /// Five breaks within a tenth of a second start slow motion.
  static void BreakBone();

  /// For `duration` seconds of real time, unless one is running or has only just ended.
  static void EnterSlowMotionMode(float duration);

  /// Back to full speed at once. A slow motion under way still counts as running until its time is up.
  static void ClearSlowMotion();

  static bool IsInSlowMotionMode();

  /// The physics step shrinks with the time scale, so that slow motion is as smooth as full speed.
  static void SetTimeScale(float scale);

 private:
  static constexpr float kNever = std::numeric_limits<float>::lowest();

  void EndSlowMotion();

  TimeMode timeMode = TimeMode::NORMAL;
  float lastSlowMotionEnd = kNever;
  std::array<float, 5> boneBrokenTime{kNever, kNever, kNever, kNever, kNever};  ///< The oldest first.
};

}  // namespace kerflop
