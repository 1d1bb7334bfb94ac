#pragma once

#include "framework/economy/inventory_manager.h"
#include "game/character/ragdoll/body_part.h"
#include "game/character/vehicles/vehicle_manager.h"
#include "game/environment/map_manager.h"
#include "game/environment/prop_base.h"
#include "game/run/kerflop_manager.h"
#include "support/game_test.h"

namespace kerflop {

/// A run without screens, ready for the push.
class RunTest : public GameTest {
 protected:
  RunTest() { game.firstScene = "BareRun"; }

  void SetUp() override {
    GameTest::SetUp();
    RunFrames(kFramesToSettle);
  }

  /// Sets up a new run. The map may be any template under "Environment/Maps/".
  void Prepare(const std::string& map, const std::string& vehicle = "default") {
    InventoryManager::EarnInventoryKey(VehicleManager::itemListReader().GetInvKey(vehicle));
    VehicleManager::itemListReader().SetActiveIDIfOwned(vehicle);
    PropBase::StopProps();
    Manager().EnterDemo({}, map, {}, {});
    RunFrames(kFramesToSettle);
  }

  /// As the start button does: pushes, and switches the hazards on.
  static void Push(float strength) {
    Manager().Push(strength);
    PropBase::ActiveProp();
  }

  /// False if the run is still going after that long.
  bool RunToTheEnd(float realSeconds) {
    return RunUntil([] { return !MapManager::currentMap(); }, realSeconds);
  }

  static KerflopManager& Manager() { return *KerflopManager::instance(); }
  static CharacterStatistics& Score() { return *Manager().characterStatistics(); }
  static BodyPart& Limb(std::string_view name) {
    return *VehicleManager::CurrentBody()->GetPart(name)->Get<BodyPart>();
  }

 private:
  static constexpr int kFramesToSettle = 3;
};

}  // namespace kerflop
