#pragma once

#include "framework/scheduling/lwatcher.h"
#include "game/environment/themes/theme_manager.h"

namespace kerflop {

/// Steps through the theme's colours for as long as the scene lasts.
class TestColor : public Component {
  static constexpr float kSecondsEach = 3;

  void onStart() override { LWatcher::RunMeEveryNSeconds(NextColors, kSecondsEach); }

  static void NextColors() {
    ThemeManager::SetColor1Index(After(ThemeManager::GetColor1Index(), ThemeManager::GetColor1Count()));
    ThemeManager::SetColor2Index(After(ThemeManager::GetColor1Index(), ThemeManager::GetColor2Count()));
  }

  /// `index` may be anything that a damaged save holds.
  static int After(int index, int count) { return (index % count + count + 1) % count; }
};

}  // namespace kerflop
