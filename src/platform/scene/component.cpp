/*
 * Holds the parts of a component that need the stage or the node: switching, routines, destruction
 * and the path for messages. Most of it passes the request to the `Stage`, which has to exist by
 * then.
 */
#include "platform/scene/component.h"

#include <fmt/format.h>

#include <cassert>

#include "platform/scene/node.h"
#include "platform/scene/stage.h"

namespace kerflop {

void Component::SetEnabled(bool value) {
  enabled = value;
  // Before `onCreate` and after `onDestroy` only the flag changes.
  if (IsLive()) Stage::Get().Refresh(*this);
}

void Component::CheckLifecycle() const {
  assert(!running || phase == LifePhase::Created || phase == LifePhase::Started);
  assert(phase != LifePhase::Retired || doomed);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  return Stage::Get().Routines().Start(*this, std::move(routine));
}

std::string Component::Path() const {
  return fmt::format("{} on {}", Object::Path(), owner ? owner->Path() : "nothing");
}

// A component counts as doomed as soon as its node does, even while its own flag is unset.
bool Component::IsDoomed() const { return doomed || (owner && owner->IsDoomed()); }

void Destroy(Component& component) { Stage::Get().Doom(component); }

}  // namespace kerflop
