#pragma once

#include "game/environment/props_in_map_manager.h"
#include "platform/scene/templates.h"
#include "support/run_test.h"

namespace kerflop {

/// A rider who stands on flat ground, and hazards to set beside him. `Push(0)` lets him collapse where he is.
class HazardTest : public RunTest {
 protected:
  void SetUp() override {
    RunTest::SetUp();
    Prepare("flat", "dummy");
  }

  /// Places "Environment/Props/" + `prop` as the player would, at `offset` from the rider's feet.
  static Node& Place(const std::string& prop, Vec2 offset, float rotation = 0) {
    const Vec2 feet = MapManager::currentMap()->Find("GroundStartPoint")->Position();
    return Instantiate(*Templates::Load("Environment/Props/" + prop),
                       {PropsInMapManager::instance()->GetNode(), Vec3(feet + offset, 0), rotation});
  }
};

}  // namespace kerflop
