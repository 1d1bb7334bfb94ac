/*
 * Follows each finger from touch to lift and tells handlers and lists about it. `Update` runs once
 * per frame: it drops the presses that ended last time, begins, moves or ends the others, then
 * works out hovering and the wheel. A press picks its receiver and its list when it begins and
 * takes up no others later; either can be cleared. Handlers are reached through `Send`, which
 * copes with nodes that vanish on the way.
 */
#include "platform/ui/pointer_router.h"

#include "platform/core/faults.h"
#include "platform/core/launch.h"
#include "platform/core/screen.h"
#include "platform/ui/pointer.h"

namespace kerflop {
namespace {

/// How far a press may wander and still be a click.
constexpr float kDragInches = 0.1f;

// Null when the component is no handler or is not listening, so callers need only one test.
PointerHandler* ListeningHandler(const Node& node, int index) {
  auto* handler = dynamic_cast<PointerHandler*>(&node.ComponentAt(index));
  return handler && handler->IsListening() ? handler : nullptr;
}

bool IsLive(const Ref<ScrollView>& view) { return IsAlive(view) && view->IsRunning(); }

Ref<ScrollView> ScrollViewFor(const Ref<Node>& hit) {
  const Ref<ScrollView> view = hit ? hit->GetAbove<ScrollView>() : nullptr;
  return IsLive(view) ? view : nullptr;
}

}  // namespace

PointerRouter& PointerRouter::Get() { return Launch::State<PointerRouter>(); }

Ref<Node> PointerRouter::ReceiverFor(Ref<Node> hit) {
  for (; hit; hit = hit->Parent()) {
    for (int i = 0; i < hit->ComponentCount(); ++i) {
      if (ListeningHandler(*hit, i)) return hit;
    }
  }
  return {};
}

void PointerRouter::Update() {
  // Ended presses stay until now so that `IsFingerOverUi` still knows the finger for the rest of
  // the frame in which it was lifted.
  std::erase_if(presses, [](const Press& press) { return press.ended; });
  for (const Touch& touch : Input::Touches()) {
    if (touch.phase == TouchPhase::Began) {
      Begin(touch);
      continue;
    }
    const auto press = std::ranges::find(presses, touch.fingerId, &Press::fingerId);
    if (press == presses.end()) continue;
    // Moving first brings `overReceiver` up to date with the final position, on which the click in
    // `End` depends.
    Move(*press, touch.position);
    if (touch.phase == TouchPhase::Ended) End(*press, true);
    if (touch.phase == TouchPhase::Canceled) End(*press, false);
  }
  Hover();
}

bool PointerRouter::IsFingerOverUi(int fingerId) const {
  const auto press = std::ranges::find(presses, fingerId, &Press::fingerId);
  return press != presses.end() && press->overUi;
}

bool PointerRouter::IsPressed(const Node& receiver) const {
  return std::ranges::any_of(presses, [&](const Press& press) {
    return !press.ended && press.receiver.Get() == &receiver && press.WouldClick();
  });
}

void PointerRouter::Begin(const Touch& touch) {
  const Ref<Node> hit = Pointer::NodeAt(touch.position);
  Press press{touch.fingerId, touch.position, touch.position, ReceiverFor(hit), ScrollViewFor(hit)};

  // Whatever another finger holds is not this one's.
  for (const Press& other : presses) {
    if (other.ended) continue;
    // A second finger on a held button gets no receiver, so the button hears one down and one up.
    if (other.receiver == press.receiver) press.receiver = nullptr;
    if (other.scrollView == press.scrollView) press.scrollView = nullptr;
  }
  if (press.scrollView) {
    // Catching a list in flight is no click on the item that happens to pass.
    if (press.scrollView->IsFlying()) press.receiver = nullptr;
    press.scrollView->Stop();
  }
  press.overUi = static_cast<bool>(hit);
  // Read only after the receiver may have been cleared above.
  press.overReceiver = static_cast<bool>(press.receiver);
  // Stored before the handler runs, so `IsPressed` is already true inside `onPointerDown`.
  presses.push_back(press);
  Send(press.receiver, &PointerHandler::onPointerDown);
}

void PointerRouter::Move(Press& press, Vec2 position) {
  const Ref<Node> hit = Pointer::NodeAt(position);
  press.overUi = static_cast<bool>(hit);
  // Sliding off the receiver suspends the click, and sliding back restores it.
  press.overReceiver = press.receiver && ReceiverFor(hit) == press.receiver;

  if (!IsLive(press.scrollView)) press.scrollView = nullptr;
  // Without a list there is no drag, so the press may wander any distance over its receiver and
  // still click.
  if (!press.scrollView) return;
  // At 160 dots per inch the limit is 16 pixels. Once `dragging` is set it stays set, so coming
  // back does not make it a click.
  if (!press.dragging && Distance(position, press.start) > kDragInches * Screen::DotsPerInch()) {
    press.dragging = true;
    press.scrollView->BeginDrag();
  }
  // `last` has stayed at the start until now, so the first drag step also covers the distance
  // within the limit.
  if (press.dragging) press.scrollView->Drag(std::exchange(press.last, position), position);
}

void PointerRouter::End(Press& press, bool lifted) {
  // Set before the handlers run, so they no longer see the receiver as pressed.
  press.ended = true;
  if (press.scrollView) press.scrollView->EndDrag();
  Send(press.receiver, &PointerHandler::onPointerUp);
  if (lifted && press.WouldClick()) Send(press.receiver, &PointerHandler::onPointerClick);
}

void PointerRouter::Hover() {
  hovered = nullptr;
  const float wheel = Input::Wheel();
  const bool resting = Input::CanHover() && !Input::IsHeld();
  // The wheel is looked at even while nothing can hover, as when a button is held.
  if (!resting && wheel == 0) return;

  const Ref<Node> hit = Pointer::NodeAt(Input::PointerPosition());
  if (resting) hovered = ReceiverFor(hit);
  if (const auto view = ScrollViewFor(hit); view && wheel != 0) {
    view->Wheel(wheel);
    Input::ConsumeWheel();
  }
}

void PointerRouter::Send(const Ref<Node>& receiver, void (PointerHandler::*hook)()) {
  // A handler may load another scene, which ends the receiver at once.
  for (int i = 0; receiver && i < receiver->ComponentCount(); ++i) {
    // Each handler is looked up just before its call, so one that an earlier handler disabled is
    // passed over.
    if (PointerHandler* handler = ListeningHandler(*receiver, i)) Guarded(handler, [&] { (handler->*hook)(); });
  }
}

}  // namespace kerflop
