#pragma once

#include "game/environment/themes/theme_manager.h"
#include "game/ui/base_ui.h"
#include "game/ui/home/theme_popup.h"

namespace kerflop {

/// The home screen's theme popup. Its backgrounds are the theme's sky colours.
class PopupChangeColor : public BaseUI<PopupChangeColor, ThemePopup> {
 private:
  ClickSound StepSound() const override { return ClickSound::On; }
  int BackgroundCount() const override { return ThemeManager::GetColor1Count(); }
  int StoredBackground() const override { return ThemeManager::GetColor1Index(); }

  void ApplyBackground(int index, Image& preview) override {
    preview.color = ThemeManager::GetColor1(index);
    ThemeManager::SetColor1Index(index);
  }
};

}  // namespace kerflop
