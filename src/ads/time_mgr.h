#pragma once

#include <limits>

#include "platform/core/launch.h"

namespace kerflop::inline BrimoFramework {

/// The game times at which ads were last shown.
class TimeMgr {
 public:
  /// Of an interstitial, or of an open-app ad that the facade showed.
  static float& lastTimeShowInter() { return Launch::State<Times>().interstitial; }
  static float& lastTimeShowReward() { return Launch::State<Times>().reward; }

 private:
  /// So long ago that the first ad of a launch is never held back.
  static constexpr float kNever = std::numeric_limits<float>::lowest();

  struct Times {
    float interstitial = kNever;
    float reward = kNever;
  };
};

}  // namespace kerflop::inline BrimoFramework
