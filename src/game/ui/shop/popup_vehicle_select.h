#pragma once

#include "game/ui/shop/item_popup.h"

namespace kerflop {

/// The garage.
class PopupVehicleSelect : public BaseUI<PopupVehicleSelect, ItemPopup> {
 public:
  void UnlockVehicle(int index) { grid[index].SetVisible("layer_lock", false); }

 private:
  void GetUIComponents() override;
  void onEnable() override;

  void OnClickVehicle(int index);

  Ref<Text> cantUseVehicleText;
};

}  // namespace kerflop
