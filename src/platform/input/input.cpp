/*
 * Turns queued platform events into one steady picture of touches, buttons, pointer and wheel for
 * each frame. `InputQueue` calls only append; its `BeginFrame` clears what lasts a single frame,
 * then applies events in order until one has to wait. `Input` reads the result. The primary mouse
 * button travels as finger 0, so mouse and touch share one path.
 */
#include "platform/input/input.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "platform/core/launch.h"
#include "platform/core/screen.h"
#include "platform/scene/stage.h"

namespace kerflop {
namespace {

constexpr int kMouseFinger = 0;

struct InputEvent {
  enum class Kind { Down, Move, Up, SecondaryDown, SecondaryUp, MouseLeave, Wheel, FocusGained, FocusLost };

  Kind kind;
  int fingerId = kMouseFinger;
  Vec2 position;
  float wheel = 0;
  bool fromMouse = false;
};

struct ButtonState {
  bool held = false;
  bool changed = false;  ///< In this frame.

  // An earlier change in the frame is kept: a secondary press followed by a loss of focus leaves
  // `changed` true and `held` false, which reads as a release.
  void Set(bool down) { changed |= std::exchange(held, down) != down; }
};

bool IsLifted(const Touch& touch) { return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled; }

struct InputState {
  void BeginFrame() {
    // Lifted touches stay listed for the frame in which they ended. They must go before the next
    // line, which would make them look held again.
    std::erase_if(touches, IsLifted);
    for (Touch& touch : touches) touch = {touch.fingerId, TouchPhase::Stationary, touch.position, {}};
    for (ButtonState& button : buttons) button.changed = false;
    wheel = 0;

    std::size_t taken = 0;
    while (taken < queue.size() && FitsThisFrame(queue[taken])) Apply(queue[taken++]);
    queue.erase(queue.begin(), queue.begin() + static_cast<std::ptrdiff_t>(taken));
  }

  // An event that would hide an earlier one of this frame waits for the next, and so does all that came after it.
  bool FitsThisFrame(const InputEvent& event) {
    using enum InputEvent::Kind;
    const Touch* touch = Find(event.fingerId);
    const auto justBegan = [](const Touch& t) { return t.phase == TouchPhase::Began; };
    switch (event.kind) {
      // Waits for the lifted touch to leave the list. Otherwise the same finger coming down again
      // would find its old touch and merely move it.
      case Down: return std::ranges::none_of(touches, IsLifted);
      case Move:
      // Spreads a quick tap over two frames: the touch is `Began` in the first, and the release
      // waits for the second. A mouse that moves with no button down has no touch and passes.
      case Up: return !touch || !(justBegan(*touch) || IsLifted(*touch));
      case SecondaryDown:
      case SecondaryUp: return !Button(MouseButton::Secondary).changed;
      // Cancelling would overwrite `Began` before anyone could read it.
      case FocusLost: return std::ranges::none_of(touches, justBegan);
      default: return true;
    }
  }

  void Apply(const InputEvent& event) {
    using enum InputEvent::Kind;
    switch (event.kind) {
      case Down:
      case Move:
      case Up: return ApplyPointer(event);
      case SecondaryDown: return Button(MouseButton::Secondary).Set(true);
      case SecondaryUp: return Button(MouseButton::Secondary).Set(false);
      case MouseLeave: hovering = false; return;
      case Wheel: wheel += event.wheel; return;
      case FocusGained: return SetFocus(true);
      case FocusLost: return SetFocus(false);
    }
  }

  void ApplyPointer(const InputEvent& event) {
    using enum InputEvent::Kind;
    Touch* touch = Find(event.fingerId);
    if (event.kind == Down && !touch) {
      // Only a finger that lands on an empty list becomes primary. If it lifts while others stay
      // down, none of them takes over.
      if (touches.empty()) primaryFinger = event.fingerId;
      touches.push_back({event.fingerId, TouchPhase::Began, event.position, {}});
    } else if (touch) {
      // Moves within a frame add up: from x = 0 to 3 and then to 5 gives 3 + 2 = 5.
      touch->delta += event.position - std::exchange(touch->position, event.position);
      if (touch->delta != Vec2()) touch->phase = TouchPhase::Moved;
      // Comes last so that `Ended` wins over `Moved`; the delta still holds the final movement.
      if (event.kind == Up) touch->phase = TouchPhase::Ended;
    }

    // Read once, after a press may have made this finger primary and before a release gives that
    // up.
    const bool isPrimary = event.fingerId == primaryFinger;
    // The mouse moves the pointer even with no button down; a finger does so only while it is
    // primary.
    if (isPrimary || event.fromMouse) pointer = event.position;
    if (isPrimary && event.kind != Move) Button(MouseButton::Primary).Set(event.kind == Down);
    if (isPrimary && event.kind == Up) primaryFinger.reset();
    hovering = event.fromMouse;
  }

  void SetFocus(bool value) {
    // A repeated report of the same focus ends here, so the stage hears only of changes.
    if (std::exchange(hasFocus, value) == value) return;
    if (!hasFocus) {
      for (Touch& touch : touches) {
        if (!IsLifted(touch)) touch.phase = TouchPhase::Canceled;
      }
      for (ButtonState& button : buttons) button.Set(false);
      // A release that arrives later then finds no primary finger and leaves the button alone.
      primaryFinger.reset();
    }
    // Sent last, so touches are already cancelled and buttons released when the stage hears of a
    // loss.
    Stage::Get().BroadcastFocus(hasFocus);
  }

  // The pointer holds only until `touches` next grows or shrinks.
  Touch* Find(int fingerId) {
    const auto found = std::ranges::find(touches, fingerId, &Touch::fingerId);
    return found == touches.end() ? nullptr : &*found;
  }

  ButtonState& Button(MouseButton button) { return buttons[static_cast<std::size_t>(button)]; }

  std::vector<InputEvent> queue;
  std::vector<Touch> touches;
  std::array<ButtonState, 2> buttons;
  std::optional<int> primaryFinger;
  // The middle of the screen until a first pointer event arrives.
  Vec2 pointer = Screen::Size() / 2.0f;
  float wheel = 0;
  bool hovering = false;
  bool hasFocus = true;
};

InputState& State() { return Launch::State<InputState>(); }

void Queue(const InputEvent& event) { State().queue.push_back(event); }

using Kind = InputEvent::Kind;

}  // namespace

std::span<const Touch> Input::Touches() { return State().touches; }
Vec2 Input::PointerPosition() { return State().pointer; }
bool Input::CanHover() { return State().hovering; }
bool Input::IsHeld(MouseButton button) { return State().Button(button).held; }
bool Input::WasPressed(MouseButton button) { return State().Button(button).changed && IsHeld(button); }
bool Input::WasReleased(MouseButton button) { return State().Button(button).changed && !IsHeld(button); }
float Input::Wheel() { return State().wheel; }
// Later readers in this frame see 0, so one turn of the wheel need not act twice.
void Input::ConsumeWheel() { State().wheel = 0; }

void InputQueue::MouseMove(Vec2 position) { Queue({.kind = Kind::Move, .position = position, .fromMouse = true}); }

void InputQueue::MouseDown(MouseButton button, Vec2 position) {
  // A secondary press makes no touch, and its position is not read when it is applied.
  const Kind kind = button == MouseButton::Primary ? Kind::Down : Kind::SecondaryDown;
  Queue({.kind = kind, .position = position, .fromMouse = true});
}

void InputQueue::MouseUp(MouseButton button, Vec2 position) {
  const Kind kind = button == MouseButton::Primary ? Kind::Up : Kind::SecondaryUp;
  Queue({.kind = kind, .position = position, .fromMouse = true});
}

void InputQueue::MouseLeave() { Queue({Kind::MouseLeave}); }
void InputQueue::Wheel(float clicks) { Queue({.kind = Kind::Wheel, .wheel = clicks}); }
// `fromMouse` stays false here, so a finger event turns hovering off.
void InputQueue::FingerDown(int fingerId, Vec2 position) { Queue({Kind::Down, fingerId, position}); }
void InputQueue::FingerMove(int fingerId, Vec2 position) { Queue({Kind::Move, fingerId, position}); }
void InputQueue::FingerUp(int fingerId, Vec2 position) { Queue({Kind::Up, fingerId, position}); }
void InputQueue::Focus(bool hasFocus) { Queue({hasFocus ? Kind::FocusGained : Kind::FocusLost}); }
void InputQueue::BeginFrame() { State().BeginFrame(); }

}  // namespace kerflop
