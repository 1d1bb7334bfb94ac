/*
 * Drains SDL's event queue once per call and translates each event into a call on the static
 * InputQueue. Mouse and touch positions are both reduced to fractions of the window, then flipped
 * and scaled to screen pixels by one shared helper. Finger numbers are kept between calls through
 * Launch::State, since a touch can span many of them.
 */
#include "platform/input/window_events.h"

#include <SDL.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/core/launch.h"
#include "platform/core/screen.h"
#include "platform/input/input.h"

namespace kerflop {
namespace {

/// Gives the system's arbitrary finger ids small numbers: the lowest that is free when the finger comes down.
struct FingerNumbers {
  // Looks for the finger's own slot, then for an empty one, and only then grows the list. If A and
  // B hold 0 and 1 and A lifts, the next finger gets 0 while B stays 1.
  int Of(SDL_FingerID finger) {
    auto slot = std::ranges::find(slots, std::optional(finger));
    if (slot == slots.end()) slot = std::ranges::find(slots, std::optional<SDL_FingerID>());
    if (slot == slots.end()) slot = slots.emplace(slot);
    *slot = finger;
    return static_cast<int>(slot - slots.begin());
  }

  std::vector<std::optional<SDL_FingerID>> slots;
};

/// From fractions of the window, counted from its top left.
Vec2 ToScreen(Vec2 fraction) { return Vec2(fraction.x, 1 - fraction.y) * Screen::Size(); }

template <class MouseEvent>
Vec2 MousePosition(const MouseEvent& event) {
  int width = 1;
  int height = 1;
  // If the window is gone, the size stays 1 by 1; the clamp below also keeps a zero size from
  // dividing.
  if (SDL_Window* window = SDL_GetWindowFromID(event.windowID)) SDL_GetWindowSize(window, &width, &height);
  return ToScreen(Vec2(event.x, event.y) / Vec2(std::max(width, 1), std::max(height, 1)));
}

void HandleButton(const SDL_MouseButtonEvent& event) {
  // SDL's mouse events made from touches are dropped, or a finger would count twice.
  if (event.which == SDL_TOUCH_MOUSEID || (event.button != SDL_BUTTON_LEFT && event.button != SDL_BUTTON_RIGHT)) return;
  const MouseButton button = event.button == SDL_BUTTON_LEFT ? MouseButton::Primary : MouseButton::Secondary;
  (event.state == SDL_PRESSED ? InputQueue::MouseDown : InputQueue::MouseUp)(button, MousePosition(event));
}

void HandleFinger(const SDL_TouchFingerEvent& event) {
  if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;  // A touchpad moves the mouse.
  auto& numbers = Launch::State<FingerNumbers>();
  const int finger = numbers.Of(event.fingerId);
  const Vec2 position = ToScreen({event.x, event.y});
  if (event.type == SDL_FINGERDOWN) return InputQueue::FingerDown(finger, position);
  if (event.type == SDL_FINGERMOTION) return InputQueue::FingerMove(finger, position);
  InputQueue::FingerUp(finger, position);
  // Freed only after the release is queued, so the next finger to come down can take the number.
  numbers.slots[finger].reset();
}

void HandleWindow(const SDL_WindowEvent& event) {
  if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) InputQueue::Focus(true);
  if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) InputQueue::Focus(false);
  if (event.event == SDL_WINDOWEVENT_LEAVE) InputQueue::MouseLeave();
}

/// The engine does its own mirroring of mouse and first finger, and a click that brings the window forward counts.
struct InputHints {
  InputHints() {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  }
};

}  // namespace

bool PumpWindowEvents() {
  Launch::State<InputHints>();
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    switch (event.type) {
      // Events still waiting behind the quit stay unread.
      case SDL_QUIT: return false;
      case SDL_WINDOWEVENT: HandleWindow(event.window); break;
      case SDL_MOUSEMOTION: InputQueue::MouseMove(MousePosition(event.motion)); break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: HandleButton(event.button); break;
      case SDL_MOUSEWHEEL: InputQueue::Wheel(event.wheel.preciseY); break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: HandleFinger(event.tfinger); break;
      default: break;
    }
  }
  return true;
}

}  // namespace kerflop
