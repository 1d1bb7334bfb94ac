/*
 * The vehicle shop popup: its cards sit in the inherited grid and are addressed by index, and a
 * refused pick is answered on this popup's own text.
 */
#pragma once

#include "game/ui/shop/item_popup.h"
#include "game/ui/shop/popup_motion.h"

namespace kerflop {

/// The garage.
class PopupVehicleSelect : public BaseUI<PopupVehicleSelect, ItemPopup> {
 public:
  void UnlockVehicle(int index) { grid.Unlock(index); }

 private:
  void GetUIComponents() override;
  void onEnable() override;

  void OnClickVehicle(int index);
  void TryVehicleByAds(int index);
  void ShowCantSelectVehicleText() { ShowNotice(*cantUseVehicleText); }

  Ref<Text> cantUseVehicleText;
};

}  // namespace kerflop
