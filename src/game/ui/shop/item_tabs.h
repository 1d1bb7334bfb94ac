#pragma once

#include <optional>
#include <string>

#include "game/ui/shop/item_shop.h"

namespace kerflop {

// The plain siblings of the item popups: panels that stay open, offer no trials, and refuse in silence.

class SkinTag : public BaseUI<SkinTag, ItemShop> {
 public:
  void UnlockCharacter(int index) { grid.Unlock(index); }

 private:
  void GetUIComponents() override;
  void OnClickCharacter(int index);
};

class VehicleTag : public BaseUI<VehicleTag, ItemShop> {
 public:
  void UnlockVehicle(int index) { grid.Unlock(index); }

 private:
  void GetUIComponents() override;
  void OnClickVehicle(int index);
};

class UIKitTag : public BaseUI<UIKitTag, ItemShop> {
 public:
  const std::optional<std::string>& selectedKit() const { return selected; }
  void UnlockKit(int index) { grid.Unlock(index); }

 private:
  void GetUIComponents() override;
  void OnClickKit(int index);

  std::optional<std::string> selected;
};

}  // namespace kerflop
