#pragma once

#include <vector>

#include "platform/ui/button.h"

namespace kerflop {

/// What of the UI lies under the pointer. Points are screen pixels.
class Pointer {
 public:
  static bool IsOverUi(Vec2 point) { return static_cast<bool>(NodeAt(point)); }

  /// For the first finger, or for the mouse when nothing is pressed.
  static bool IsOverUi();

  /// As things stood before this frame's handlers ran, so a tap that closes a popup does not also reach the game.
  /// False for a finger that is not in `Input::Touches`.
  static bool IsFingerOverUi(int fingerId);

  /// The topmost node that blocks the pointer there.
  static Ref<Node> NodeAt(Vec2 point);

  /// The node whose handlers a press there would reach.
  static Ref<Node> ReceiverAt(Vec2 point);

  /// The middle of a UI node's rectangle; for any other node, where the main camera shows it.
  static Vec2 ScreenPointOf(const Node& node);

  /// The active, interactable buttons in hierarchy order, whether or not something covers them.
  static std::vector<Ref<Button>> LiveButtons();
};

}  // namespace kerflop
