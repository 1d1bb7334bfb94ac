#pragma once

#include <set>
#include <string>

#include "platform/scene/node.h"

namespace kerflop {

/// Tells when a player who taps whatever he can is stuck. That is when, for `kStuckSeconds` of play, the scene's main
/// screen never came up with something on it that can be tapped, or the things that can be tapped stayed the same
/// whatever was done to them.
///
/// A scene's main screen is the first child of its first canvas: the one that the scene opens on.
class StuckWatch {
 public:
  static constexpr float kStuckSeconds = 180;
  static constexpr float kLookEvery = 0.25f;

  StuckWatch();

  /// Throws a `PlaytestFailure` that names the screen, once the player has been stuck for too long.
  void Look();

 private:
  struct Sight {
    std::set<std::string> tappable;  ///< Paths of what a tap would reach now.
    std::set<std::string> screens;   ///< Paths of the screens that those are on.
    bool mainScreenUp = false;
  };

  static Ref<Node> MainScreen();
  static Sight LookAround(const Node* mainScreen);
  std::string Describe(const Ref<Node>& mainScreen) const;

  float lookedAt;
  float mainScreenSeenAt;
  float changedAt;
  std::string scene;
  Sight sight;
};

}  // namespace kerflop
