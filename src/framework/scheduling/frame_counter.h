#pragma once

#include "framework/scheduling/twatcher.h"

namespace kerflop::inline Lumenkit {

/// Counts the frames since start-up.
class FrameCounter {
 public:
  static int& frameIndex() { return Launch::State<FrameCounter>().count; }

  /// A start-up hook.
  static void StartFrameCounter() {
    TWatcher::RunMeEveryNFrames([] { ++frameIndex(); }, 1, false);
  }

 private:
  int count = 0;
};

}  // namespace kerflop::inline Lumenkit
