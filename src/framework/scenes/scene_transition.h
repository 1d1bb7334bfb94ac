#pragma once

#include <functional>

namespace kerflop {
class Fields;
}

namespace kerflop::inline Lumenkit {

/// How a change of scene is staged. Without a loading screen only `delayBefore` counts, and in game time; with one,
/// all of these are real seconds.
struct SceneTransition {
  bool showLoadingScreen = false;
  bool destroyIndicatorAfterDone = true;
  float delayBefore = 0;
  float delayAfter = 0;
  float estimatedTime = 1.5f;  ///< What the progress figure would take to reach 100%.
  float minimumTime = 1.5f;    ///< The loading screen stays this long, however quick the load.

  void Describe(Fields& fields);
};

/// The way that the game's screens change scene: behind a brief loading screen.
inline constexpr SceneTransition kQuickLoad{.showLoadingScreen = true, .estimatedTime = 0.5f, .minimumTime = 0.3f};

/// Runs once the new scene is active. May be empty.
using AfterLoadingAction = std::function<void()>;

}  // namespace kerflop::inline Lumenkit
