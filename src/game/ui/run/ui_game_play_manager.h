#pragma once

#include "game/ui/base_ui.h"
#include "game/ui/run/run_hud.h"

namespace kerflop {

/// The head-up display of the run scene. The run drives it, so its template sets `deactivateOnStart` false.
class UIGamePlayManager : public BaseUI<UIGamePlayManager, RunHud> {
 public:
  void ShowStartUI() { ShowStartPanel(); }
  void ShowPlayingUI() { ShowPlayingPanel(); }
  using RunHud::SetEjectBt;

 private:
  /// Every showing offers the gift afresh.
  void onEnable() override;

  Voice ChooseVoice() const override;
  void OnPushed() override;
  void StartHazards() override;
  void Reset() override;
  void GoHome() override;
  void OnKitUsed() override { bt_useKit->SetActive(false); }
};

}  // namespace kerflop
