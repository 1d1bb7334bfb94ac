#include "bench_game.h"

#include "game/character/vehicles/vehicle_manager.h"
#include "game/environment/prop_manager.h"
#include "game/run/kerflop_lab.h"
#include "platform/scene/templates.h"
#include "platform/services/preferences.h"

namespace kerflop {

void BenchGame::GoToTheStart() {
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

void BenchGame::PlaceProps(int count) {
  constexpr int kPerColumn = 10;
  constexpr Vec2 kFirst{22, -2};
  constexpr Vec2 kColumnStep{4, -2};
  constexpr Vec2 kRowStep{0, 4};
  const auto IDs = PropManager::itemListReader().GetIDList();
  const Vec2 start = VehicleManager::currentVechicle()->GetNode().Position();
  for (int i = 0; i < count; ++i) {
    const int column = i / kPerColumn;
    const Vec2 spot =
        start + kFirst + kColumnStep * static_cast<float>(column) + kRowStep * static_cast<float>(i % kPerColumn);
    const Ref<Node> prop = Templates::Load("Environment/Props/" + IDs[i % IDs.size()]);
    Instantiate(*prop, {.parent = KerflopLab::GetKerflopLab(), .position = Vec3(spot, 0)});
  }
}

void BenchGame::Push() { player.Hold("bt_start", 0.5f); }

}  // namespace kerflop
