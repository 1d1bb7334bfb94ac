#pragma once

#include <optional>
#include <string>

#include "game/ui/shop/item_popup.h"

namespace kerflop {

/// The kit locker. Kits are bought for one map at a time, and the choice lasts as long as the scene.
class PopupKitSelect : public BaseUI<PopupKitSelect, ItemPopup> {
 public:
  const std::optional<std::string>& selectedKit() const { return selected; }
  void UnlockKit(int index) { grid.Unlock(index); }

 private:
  void GetUIComponents() override;

  void OnClickKit(int index);
  void TryKitByAds(int index);

  std::optional<std::string> selected;
};

}  // namespace kerflop
