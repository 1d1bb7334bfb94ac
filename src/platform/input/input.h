#pragma once

#include <span>

#include "platform/core/math.h"

namespace kerflop {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger in this frame. On a desktop the primary mouse button is finger 0.
struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;  ///< Screen pixels from the bottom left.
  Vec2 delta;     ///< Since the last frame.
};

/// The first finger counts as the primary button.
enum class MouseButton { Primary, Secondary };

/// What the player does in this frame. A press and its release never fall into the same frame.
class Input {
 public:
  /// The fingers that are down, and those lifted in this frame, in the order in which they came down.
  static std::span<const Touch> Touches();

  /// Where the mouse is, or where the first finger is or last was.
  static Vec2 PointerPosition();

  /// True when the pointer is a mouse inside the window, which can rest on things without pressing them.
  static bool CanHover();

  static bool IsHeld(MouseButton button = MouseButton::Primary);
  static bool WasPressed(MouseButton button = MouseButton::Primary);
  static bool WasReleased(MouseButton button = MouseButton::Primary);

  /// Wheel clicks in this frame, positive away from the player, unless the UI has taken them.
  static float Wheel();
  static void ConsumeWheel();
};

/// Where raw input enters, from the window or from a script. What is queued here shows in `Input` from the next
/// `BeginFrame` on.
class InputQueue {
 public:
  static void MouseMove(Vec2 position);
  static void MouseDown(MouseButton button, Vec2 position);
  static void MouseUp(MouseButton button, Vec2 position);
  static void MouseLeave();
  static void Wheel(float clicks);

  static void FingerDown(int fingerId, Vec2 position);
  static void FingerMove(int fingerId, Vec2 position);
  static void FingerUp(int fingerId, Vec2 position);

  /// Losing focus cancels whatever is pressed. Components hear of every change in `onFocus`.
  static void Focus(bool hasFocus);

  static void BeginFrame();
};

}  // namespace kerflop
