/*
 * Carries out what content wired to a button: activates one node, deactivates another, then offers
 * the named action to the target's components in order until one accepts it.
 */
#include "platform/ui/click_action.h"

#include <fmt/format.h>

#include <stdexcept>

#include "platform/scene/fields.h"

namespace kerflop {

void ClickAction::Describe(Fields& fields) {
  fields.Add("activate", activate);
  fields.Add("deactivate", deactivate);
  fields.Add("call", call);
  fields.Add("target", target);
}

void ClickAction::Perform() const {
  if (IsAlive(activate)) activate->SetActive(true);
  if (IsAlive(deactivate)) deactivate->SetActive(false);
  if (call.empty() || !IsAlive(target)) return;

  for (int i = 0; i < target->ComponentCount(); ++i) {
    auto* offering = dynamic_cast<ActionTarget*>(&target->ComponentAt(i));
    if (offering && offering->PerformAction(call)) return;
  }
  // By now the two nodes have already been switched, and throwing does not undo that.
  throw std::runtime_error(fmt::format("'{}' offers no action '{}'", target->Path(), call));
}

}  // namespace kerflop
