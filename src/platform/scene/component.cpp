#include "platform/scene/component.h"

#include <fmt/format.h>

#include "platform/scene/node.h"
#include "platform/scene/stage.h"

namespace kerflop {

void Component::SetEnabled(bool value) {
  enabled = value;
  if (created) Stage::Get().Refresh(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  return Stage::Get().Routines().Start(*this, std::move(routine));
}

std::string Component::Path() const {
  return fmt::format("{} on {}", Object::Path(), owner ? owner->Path() : "nothing");
}

bool Component::IsDoomed() const { return doomed || (owner && owner->IsDoomed()); }

void Destroy(Component& component) { Stage::Get().Doom(component); }

}  // namespace kerflop
