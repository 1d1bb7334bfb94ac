/*
 * Drives the real game to a state worth measuring, by tapping through its screens as a player
 * would. GoToTheStart comes first, since PlaceProps hangs props in the lab of the map it opens,
 * and Push then sends the rider off.
 */
#include "bench_game.h"

#include <array>

#include "game/character/ragdoll/body.h"
#include "game/character/vehicles/vehicle_manager.h"
#include "game/environment/prop_manager.h"
#include "game/run/kerflop_lab.h"
#include "platform/scene/templates.h"
#include "platform/services/preferences.h"

namespace kerflop {

void BenchGame::GoToTheStart() {
  // Set before the first frame is played here, so that the screens tapped below find the progress
  // already there.
  Preferences::SetInt("showedTutorial", 1);
  Preferences::SetInt("PlayerRated", 1);
  player.Wait(1);
  for (const char* button : {"bt_play", "ContentMap/@0"}) {
    player.Until(button);
    player.Tap(button);
  }
  player.Until("bt_start");
  player.Wait(1);
}

std::vector<Ref<Node>> BenchGame::PlaceProps(int count, std::span<const Vec2> path) {
  // Close enough for every gun to reach the rider as he passes, and spread so that the props do not all overlap.
  constexpr std::array<Vec2, 4> kAbovePath{Vec2(0, 4), Vec2(-2, 7), Vec2(2, 10), Vec2(0, 13)};
  const auto IDs = PropManager::itemListReader().GetIDList();
  std::vector<Ref<Node>> props;
  for (int i = 0; i < count; ++i) {
    // Spreads the props evenly over the path: with 10 props and 60 points, prop 3 hangs at point
    // 18, raised by the last offset, (0, 13). An empty path is allowed only with a count of 0.
    const Vec2 spot = path[i * path.size() / count] + kAbovePath[i % kAbovePath.size()];
    const Ref<Node> prop = Templates::Load("Environment/Props/" + IDs[i % IDs.size()]);
    props.emplace_back(Instantiate(*prop, {.parent = KerflopLab::GetKerflopLab(), .position = Vec3(spot, 0)}));
  }
  return props;
}

Vec2 BenchGame::Rider() { return VehicleManager::CurrentBody()->GetTransformCenter()->Position(); }

void BenchGame::Push() { player.Hold("bt_start", 0.5f); }

}  // namespace kerflop
