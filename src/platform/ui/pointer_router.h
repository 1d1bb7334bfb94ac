#pragma once

#include <vector>

#include "platform/input/input.h"
#include "platform/ui/pointer_handler.h"
#include "platform/ui/scroll_view.h"

namespace kerflop {

/// Turns each frame's input into presses, clicks, drags and hovering. For the engine's use; the game asks `Pointer`.
class PointerRouter {
 public:
  static PointerRouter& Get();

  /// The nearest node, at or above one that was hit, with a handler that is listening.
  static Ref<Node> ReceiverFor(Ref<Node> hit);

  void Update();

  bool IsFingerOverUi(int fingerId) const;
  bool IsHovered(const Node& receiver) const { return hovered.Get() == &receiver; }

  /// True while letting go would click it.
  bool IsPressed(const Node& receiver) const;

 private:
  /// One finger, from coming down to the end of the frame in which it is lifted.
  struct Press {
    int fingerId = 0;
    Vec2 start;
    Vec2 last;
    Ref<Node> receiver;
    Ref<ScrollView> scrollView;
    bool overUi = false;
    bool overReceiver = false;
    bool dragging = false;
    bool ended = false;

    bool WouldClick() const { return overReceiver && !dragging; }
  };

  void Begin(const Touch& touch);
  static void Move(Press& press, Vec2 position);
  static void End(Press& press, bool lifted);
  void Hover();

  static void Send(const Ref<Node>& receiver, void (PointerHandler::*hook)());

  std::vector<Press> presses;
  Ref<Node> hovered;
};

}  // namespace kerflop
