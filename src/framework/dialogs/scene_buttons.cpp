/*
 * Click actions that load a scene with the button's own transition. Those that leave a dialog go
 * through LeaveDialog first and then ask SceneManager for the load. Each Describe here calls its
 * base first, so a button exposes the inherited fields along with its own.
 */
#include "framework/dialogs/scene_buttons.h"

#include "ads/quillo_ads_manager.h"
#include "framework/core/transform_utility.h"
#include "framework/scenes/scene_manager.h"
#include "platform/scene/fields.h"

namespace kerflop::inline Lumenkit {

void SceneLoadButton::Describe(Fields& fields) {
  SceneButton::Describe(fields);
  fields.Add("sceneName", sceneName);
}

void SceneLoadButton::OnClick() { SceneManager::LoadScene(sceneName, transition); }

void OpenShopButton::OnClick() { SceneManager::LoadShopScene(transition); }

void DialogExitButton::Describe(Fields& fields) {
  SceneButton::Describe(fields);
  fields.Add("destroyLowestAncestor", destroyLowestAncestor);
}

void DialogExitButton::LeaveDialog(bool withInterstitial) {
  // This button sits below the node being destroyed, and the callers still read `transition`
  // afterwards, so they rely on Destroy not freeing the component at once.
  if (destroyLowestAncestor) Destroy(TransformUtility::GetLowestAncestor(GetNode()));
  if (withInterstitial) ShowInterstitialIfLoaded();
}

void GoHomeButton::Describe(Fields& fields) {
  DialogExitButton::Describe(fields);
  fields.Add("showInterstitial", showInterstitial);
}

void GoHomeButton::OnClick() {
  LeaveDialog(showInterstitial);
  SceneManager::LoadHomeScene(transition);
}

void SceneReloadButton::Describe(Fields& fields) {
  DialogExitButton::Describe(fields);
  fields.Add("showInterstitalAd", showInterstitalAd);
}

void SceneReloadButton::OnClick() {
  LeaveDialog(showInterstitalAd);
  SceneManager::ReloadScene(transition);
}

}  // namespace kerflop::inline Lumenkit
