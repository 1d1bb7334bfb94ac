/*
 * Keeps the one current launch, and builds and drops the states that belong to it. `Build` notes
 * how to drop a state once it exists; the destructor works back through those notes while
 * `current` is still set.
 */
#include "platform/core/launch.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/log.h"
#include "platform/core/object.h"

namespace kerflop {
namespace {

Launch* current = nullptr;

Launch& Current() {
  if (!current) throw std::logic_error("the engine is used without an Application");
  return *current;
}

}  // namespace

Launch::Launch(LaunchOptions launchOptions) : options(std::move(launchOptions)) {
  if (current) throw std::logic_error("there is an Application already");
  current = this;
  Log::SetVerbose(options.verbose);
}

Launch::~Launch() {
  while (!drops.empty()) {
    const auto drop = drops.back();
    // Taken off before the call, so a state that is built again during the drop is added behind
    // and dropped in its turn.
    drops.pop_back();
    drop();
  }
  current = nullptr;
}

const LaunchOptions& Launch::Options() { return Current().options; }

void Launch::Build(const std::type_info& type, void (*create)(), void (*drop)()) {
  auto& building = Current().building;
  // The slot stays null until the constructor returns, so without this check two states that need
  // each other would recurse without end.
  if (std::ranges::find(building, &type) != building.end()) {
    throw std::logic_error(TypeName(type) + " is used while it is being built");
  }
  building.push_back(&type);
  try {
    create();
  } catch (...) {
    building.pop_back();
    throw;
  }
  building.pop_back();
  // Noted after `create`, so a state that the constructor used stands earlier in the list and
  // outlives its user.
  Current().drops.push_back(drop);
}

}  // namespace kerflop
