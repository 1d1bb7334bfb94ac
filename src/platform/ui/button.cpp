/*
 * Carries out a button's clicks and eases its look towards the pointer's state. A click performs a
 * copy of the wired actions, each under its own guard, and then emits the signal. The eased look
 * is kept from frame to frame, and disabling the button resets it.
 */
#include "platform/ui/button.h"

#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/scene/fields.h"
#include "platform/ui/pointer_router.h"

namespace kerflop {
namespace {

constexpr Button::Look kHovered{kWhite, 10};
constexpr Button::Look kPressed{{0.84f, 0.84f, 0.84f, 1}, -10};
constexpr Button::Look kDisabled{{0.66f, 0.66f, 0.66f, 1}, 0};
constexpr float kEasingRate = 35;
constexpr float kUnseenSwell = 0.05f;

}  // namespace

void Button::Describe(Fields& fields) {
  fields.Add("actions", actions);
  fields.Add("interactable", interactable);
  fields.Add("showsState", showsState);
}

void Button::RemoveAllHandlers() {
  onClick.Clear();
  actions.clear();
}

void Button::Click() {
  if (!interactable || !IsListening()) return;
  Log::Debug("clicked {}", GetNode().Path());
  // An action may rewire the button.
  for (const ClickAction& action : std::vector(actions)) Guarded(this, [&] { action.Perform(); });
  onClick.Emit();
}

Button::Look Button::CurrentLook() const {
  if (!showsState) return {};
  // The disabled look replaces the eased one at once, without a transition.
  return interactable ? look : kDisabled;
}

void Button::onLateFrame() {
  const PointerRouter& router = PointerRouter::Get();
  const Look goal = router.IsPressed(GetNode()) ? kPressed : router.IsHovered(GetNode()) ? kHovered : Look{};
  // The three goals differ in swell, so its gap alone tells when to stop. The snap is needed
  // because exponential easing only ever gets nearer.
  if (std::abs(goal.swell - look.swell) < kUnseenSwell) {
    look = goal;
    return;
  }
  // The exponential makes the pace independent of the frame rate: two steps of 10 ms cover the
  // same 50% of the gap as one of 20 ms.
  const float step = 1 - std::exp(-kEasingRate * Time::RealDelta());
  look = {Lerp(look.tint, goal.tint, step), Lerp(look.swell, goal.swell, step)};
}

}  // namespace kerflop
