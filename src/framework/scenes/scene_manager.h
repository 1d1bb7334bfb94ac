#pragma once

#include <string>

#include "framework/scenes/scene_transition.h"

namespace kerflop::inline Lumenkit {

/// The road for every change of scene: `SceneManager::LoadScene("MapScene", kQuickLoad)`. It counts the load in
/// `Statistics`. With no loading screen and no delay, the old scene is gone when the call returns.
class SceneManager {
 public:
  static void LoadScene(std::string sceneName, SceneTransition transition, AfterLoadingAction afterLoadingAction = {});
  static void LoadHomeScene(SceneTransition transition, AfterLoadingAction afterLoadingAction = {});
  static void LoadShopScene(SceneTransition transition, AfterLoadingAction afterLoadingAction = {});
  static void ReloadScene(SceneTransition transition, AfterLoadingAction afterLoadingAction = {});

  static std::string GetActiveSceneName();

  /// Removes a loading screen that was told to stay when done.
  static void DismissLoadingIndicators();
};

}  // namespace kerflop::inline Lumenkit
