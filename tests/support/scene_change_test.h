#pragma once

#include "framework/core/contemplator.h"
#include "platform/scene/scenes.h"
#include "support/game_test.h"

namespace kerflop {

/// Begins in the empty scene "First", with "Second" to go to, and with the framework's log turned on.
class SceneChangeTest : public GameTest {
 protected:
  SceneChangeTest() {
    WriteContent("Scenes/First.yaml", "children: []");
    WriteContent("Scenes/Second.yaml", "children: []");
    game.firstScene = "First";
    game.startUpHooks.emplace_back([] { Contemplator::switches().debug = true; });
  }

  /// The live components of that class in the scene.
  template <class T>
  static std::vector<Ref<T>> All() {
    return Scenes::Root().GetAllBelow<T>(Inactive::Include);
  }
};

}  // namespace kerflop
