#pragma once

#include "game/ui/base_ui.h"
#include "game/ui/run/run_hud.h"

namespace kerflop {

/// The older head-up display: silent, in English, with buttons for the item popups. The run does not drive it, so its
/// panels change only when it refreshes itself.
class UIGameplay : public BaseUI<UIGameplay, RunHud> {
  static constexpr float countDownStartAfterReset = 0.75f;

  void SetUIEvents() override;

  Voice ChooseVoice() const override { return {"Score: ", " Best: ", ClickSound::Off}; }
  void PressStart() override;
  void ReleaseStart() override;
  void BuyInsurance() override;
  void Reset() override;
  void OnKitUsed() override { RefreshUI(); }

  bool IsRested() const;

  float lastTimePressResetbt = 0;
  bool isPressingStartBt = false;
};

}  // namespace kerflop
