/*
 * Replaces the scene by clearing the stage and inserting a copy of a template's children. `Load`
 * does so at once, while `LoadAsync` only queues a request that `FinishAsyncLoads` later passes to
 * `Load`. The active name, the queue and the signals share one state object.
 */
#include "platform/scene/scenes.h"

#include <fmt/format.h>

#include "platform/core/clock.h"
#include "platform/core/launch.h"
#include "platform/scene/stage.h"
#include "platform/scene/templates.h"
#include "platform/scene/tree_copier.h"

namespace kerflop {
namespace {

struct SceneState {
  std::string activeName;
  std::vector<std::shared_ptr<SceneLoad>> requests;
  Signal<const std::string&> unloaded;
  Signal<const std::string&, const std::string&> activeChanged;
};

SceneState& State() { return Launch::State<SceneState>(); }

}  // namespace

bool Scenes::Load(std::string_view name) {
  const std::string newName(name);  // `name` may belong to something that is about to go.
  // Comes before anything is torn down, so a failed load leaves the old scene untouched.
  const Ref<Node> scene = Templates::Load("Scenes/" + newName);
  if (!scene) {
    Faults::Report(fmt::format("cannot load the scene '{}'", newName));
    return false;
  }

  // A copy, because `activeName` is overwritten below while listeners still need the old name.
  const std::string oldName = ActiveName();
  Stage::Get().Clear(Stage::Sweep::Scene);
  if (!oldName.empty()) Unloaded().Emit(oldName);

  auto& clock = Launch::State<Clock>();
  clock.sceneLoadedAt = clock.now;
  State().activeName = newName;
  ActiveChanged().Emit(oldName, newName);
  // Hooks of the new nodes run in here, so the load time and active name are already set.
  // Inserting a copy leaves the template fit for another load.
  Stage::Get().InsertChildren(TreeCopier::Copy(*scene));
  return true;
}

std::shared_ptr<const SceneLoad> Scenes::LoadAsync(std::string name) {
  // The queue shares ownership, so the load goes ahead even if the caller drops the result.
  return State().requests.emplace_back(std::make_shared<SceneLoad>(SceneLoad{std::move(name)}));
}

void Scenes::FinishAsyncLoads() {
  // Takes the whole queue first: a request made by a hook during these loads goes into the new
  // queue and waits for the next call.
  for (const auto& request : std::exchange(State().requests, {})) {
    Load(request->name);
    request->done = true;
  }
}

const std::string& Scenes::ActiveName() { return State().activeName; }
Signal<const std::string&>& Scenes::Unloaded() { return State().unloaded; }
Signal<const std::string&, const std::string&>& Scenes::ActiveChanged() { return State().activeChanged; }
const Node& Scenes::Root() { return Stage::Get().Root(); }

}  // namespace kerflop
