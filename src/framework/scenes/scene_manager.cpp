/*
 * Sends each scene change down one of two paths, after counting it. With a loading screen, the
 * indicator takes over the delays, the load and the action; otherwise a job on `TWatcher` loads
 * the scene and runs the action straight after. The home, shop and reload calls only choose a name
 * and go through `LoadScene`.
 */
#include "framework/scenes/scene_manager.h"

#include "framework/config/configuration.h"
#include "framework/core/contemplator.h"
#include "framework/dialogs/ui_manager.h"
#include "framework/messaging/message_queue.h"
#include "framework/scenes/loading_indicator.h"
#include "framework/scenes/statistics.h"
#include "framework/scheduling/twatcher.h"
#include "platform/scene/scenes.h"

namespace kerflop::inline Lumenkit {

void SceneManager::LoadScene(std::string sceneName, SceneTransition transition, AfterLoadingAction afterLoadingAction) {
  Statistics::ReportSceneLoad(sceneName);

  if (transition.showLoadingScreen) {
    // When no indicator comes back, control falls through and the scene is loaded without a
    // screen.
    if (const Ref<LoadingIndicator> indicator = UIManager::ShowLoadingIndicator()) {
      indicator->LoadScene(std::move(sceneName), transition, std::move(afterLoadingAction));
      return;
    }
  }

  // Captures copies, because with a delay the job runs after this call has returned.
  const auto load = [sceneName, afterLoadingAction] {
    Scenes::Load(sceneName);
    if (!afterLoadingAction) return;
    afterLoadingAction();
    Contemplator::I("afterLoadingAction was Invoked by SceneManager");
  };
  // `TWatcher` jobs outlive the scene, so the job can still run its action after the load.
  TWatcher::Schedule(load, transition.delayBefore);
}

void SceneManager::LoadHomeScene(SceneTransition transition, AfterLoadingAction afterLoadingAction) {
  LoadScene(Configuration::SceneConfiguration::Str_HomeSceneName(), transition, std::move(afterLoadingAction));
}

void SceneManager::LoadShopScene(SceneTransition transition, AfterLoadingAction afterLoadingAction) {
  LoadScene(Configuration::SceneConfiguration::Str_ShopSceneName(), transition, std::move(afterLoadingAction));
}

void SceneManager::ReloadScene(SceneTransition transition, AfterLoadingAction afterLoadingAction) {
  LoadScene(GetActiveSceneName(), transition, std::move(afterLoadingAction));
}

std::string SceneManager::GetActiveSceneName() { return Scenes::ActiveName(); }

void SceneManager::DismissLoadingIndicators() {
  MessageQueue::PushMessage(LoadingIndicator::kDismissChannel, LoadingIndicator::kDismissMessage);
}

}  // namespace kerflop::inline Lumenkit
