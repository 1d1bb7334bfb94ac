#pragma once

#include <string>

#include "framework/dialogs/button_behaviour.h"
#include "framework/scenes/scene_transition.h"

namespace kerflop::inline Lumenkit {

/// A button that changes the scene and does nothing else. Content sets the transition's fields as the button's own.
class SceneButton : public ButtonBehaviour {
 public:
  SceneTransition transition;

  void Describe(Fields& fields) override { transition.Describe(fields); }

 protected:
  SceneButton() : ButtonBehaviour(OtherHandlers::Remove) {}
};

/// Loads the scene that it names.
class SceneLoadButton final : public SceneButton {
 public:
  SceneLoadButton() { transition = {.estimatedTime = 0.5f, .minimumTime = 0.4f}; }

  std::string sceneName;

  void Describe(Fields& fields) override;

 private:
  void OnClick() override;
};

/// Loads the shop scene.
class OpenShopButton final : public SceneButton {
  void OnClick() override;
};

/// A scene button that first closes its dialog and may show an interstitial, which the load does not wait for.
class DialogExitButton : public SceneButton {
 public:
  bool destroyLowestAncestor = true;

  void Describe(Fields& fields) override;

 protected:
  void LeaveDialog(bool withInterstitial);
};

/// Leaves its dialog for the home scene.
class GoHomeButton final : public DialogExitButton {
 public:
  bool showInterstitial = false;

  void Describe(Fields& fields) override;

 private:
  void OnClick() override;
};

/// Leaves its dialog and starts the scene afresh.
class SceneReloadButton final : public DialogExitButton {
 public:
  bool showInterstitalAd = false;

  void Describe(Fields& fields) override;

 private:
  void OnClick() override;
};

}  // namespace kerflop::inline Lumenkit
