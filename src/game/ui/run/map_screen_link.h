#pragma once

#include "framework/scenes/scene_manager.h"
#include "game/environment/prop_manager.h"

namespace kerflop {

/// Leaves the run for the choice of maps.
inline void LoadMapScreen() { SceneManager::LoadScene("SelectMapScene", kQuickLoad, PropManager::InitializeProps); }

}  // namespace kerflop
