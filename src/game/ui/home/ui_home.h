#pragma once

#include "game/ui/base_ui.h"
#include "platform/ui/text.h"

namespace kerflop {

/// The screen that the game opens on. Its creation settles the language, so it comes before the scene's other screens.
class UIHome : public BaseUI<UIHome> {
 private:
  void onCreate() override;
  void onEnable() override;
  void onDisable() override;

  void GetUIComponents() override;
  void SetUIEvents() override;

  void ToggleSound();
  void ShowSoundState();

  /// Gives way to a popup, which brings the player back when it closes.
  template <class Popup>
  void Open() {
    Hide();
    ShowScreen<Popup>();
  }

  Ref<Text> txt_percent_discount;
  Ref<Node> go_soundon;
  Ref<Node> go_soundoff;
};

}  // namespace kerflop
