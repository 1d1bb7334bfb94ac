#pragma once

#include "game/ui/base_ui.h"
#include "game/ui/home/theme_popup.h"

namespace kerflop {

/// The older theme popup. Its backgrounds are pictures, and it leaves the sky's colour alone.
class PopupChangeColors : public BaseUI<PopupChangeColors, ThemePopup> {
 public:
  /// As stored, in range or not.
  static int GetBackGroundIndex();

  void Describe(Fields& fields) override;

 private:
  ClickSound StepSound() const override { return ClickSound::Off; }
  int BackgroundCount() const override { return static_cast<int>(backGroundImage.size()); }
  int StoredBackground() const override;
  void ApplyBackground(int index, Image& preview) override;

  std::vector<Asset<Sprite>> backGroundImage;
};

}  // namespace kerflop
