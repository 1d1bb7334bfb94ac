/*
 * Keeps two times, when the main screen last had something to tap and when the set of tappable
 * paths last changed, and throws once either is too old. `Look` is meant to be called every frame
 * but surveys the scene only every `kLookEvery` seconds. Each survey yields a `Sight`, and the
 * last one that differed is kept for comparison and for the message.
 */
#include "driver/stuck_watch.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "driver/driver.h"
#include "platform/core/clock.h"
#include "platform/scene/scenes.h"
#include "platform/ui/canvas.h"
#include "platform/ui/pointer.h"

namespace kerflop {
namespace {

constexpr int kNamesShown = 6;

/// The node just below the top level that holds this one: the screen or popup that it belongs to.
const Node& ScreenOf(const Node& node) {
  const Node* screen = &node;
  // For root > Canvas > Shop > Buy, climbing from Buy returns Shop, two levels below the root. A
  // node directly below the root is returned itself.
  for (Ref<Node> parent = node.Parent(); parent && parent->Parent(); parent = parent->Parent()) {
    if (!parent->Parent()->Parent()) return *screen;
    screen = parent.Get();
  }
  return *screen;
}

}  // namespace

StuckWatch::StuckWatch()
    : lookedAt(Time::RealNow()), mainScreenSeenAt(lookedAt), changedAt(lookedAt), scene(Scenes::ActiveName()) {}

void StuckWatch::Look() {
  const float now = Time::RealNow();
  if (now < lookedAt + kLookEvery) return;
  lookedAt = now;

  const Ref<Node> mainScreen = MainScreen();
  Sight nowSeen = LookAround(mainScreen.Get());
  // A scene without screens has nothing to come back to.
  if (!mainScreen || nowSeen.mainScreenUp) mainScreenSeenAt = now;
  if (Scenes::ActiveName() != scene || nowSeen.tappable != sight.tappable) {
    changedAt = now;
    scene = Scenes::ActiveName();
    sight = std::move(nowSeen);
  }

  // The older time counts: with the main screen last seen at 100 and a change at 250, this throws
  // at 280.
  if (now - std::min(mainScreenSeenAt, changedAt) < kStuckSeconds) return;
  throw PlaytestFailure(fmt::format("stuck for {:.0f} s on {}: {}", kStuckSeconds, scene, Describe(mainScreen)));
}

Ref<Node> StuckWatch::MainScreen() {
  for (const Ref<Node>& node : Scenes::Root().Children()) {
    // Canvases that outlive a scene are passed over, as they are not what the scene opens on.
    if (!node->IsKeptAcrossScenes() && node->Get<Canvas>() && node->ChildCount() > 0) return node->Child(0);
  }
  return {};
}

StuckWatch::Sight StuckWatch::LookAround(const Node* mainScreen) {
  Sight sight;
  for (const Ref<PointerHandler>& handler : Scenes::Root().GetAllBelow<PointerHandler>()) {
    const Node& node = handler->GetNode();
    // Not `Obstacle`, which scrolls: looking must not change the game that is being watched.
    if (!Driver::CanTapAsItIs(node)) continue;
    sight.tappable.insert(node.Path());
    sight.screens.insert(ScreenOf(node).Path());
    if (mainScreen && node.IsAtOrBelow(*mainScreen)) sight.mainScreenUp = true;
  }
  return sight;
}

std::string StuckWatch::Describe(const Ref<Node>& mainScreen) const {
  const float now = Time::RealNow();
  std::string what;
  // A scene without a main screen does not get in here, since `Look` has just renewed its time;
  // hence the pointer needs no check.
  if (now - mainScreenSeenAt >= kStuckSeconds) {
    what = fmt::format("the main screen {} ", mainScreen->name);
    what += mainScreen->IsActive() ? "has nothing that can be tapped" : "is hidden";
  } else {
    what = "no tap changed what can be tapped";
  }

  const std::set<std::string>& screens = sight.screens;
  if (screens.empty()) return what + ", and nothing can be tapped";
  if (screens.size() > kNamesShown) return fmt::format("{}, on {} screens", what, screens.size());
  return fmt::format("{}, on {}", what, fmt::join(screens, ", "));
}

}  // namespace kerflop
