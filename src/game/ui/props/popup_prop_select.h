#pragma once

#include "game/ui/base_ui.h"
#include "game/ui/props/prop_picker.h"

namespace kerflop {

/// The picker that hands a prop to the placement screen.
class PopupPropSelect : public BaseUI<PopupPropSelect, PropPicker> {
 public:
  /// One video pays for an ad-only prop for as long as it stays the last one picked.
  void OnButtonSelectProp(int index, bool triggerAds);

 private:
  void GetUIComponents() override;
  void SetUIEvents() override;

  void HandOver(int index);

  int propHoldingIndex = -1;
};

}  // namespace kerflop
