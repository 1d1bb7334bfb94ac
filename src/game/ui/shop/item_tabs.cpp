/*
 * Three open panels that handle a click alike: an item in hand is put to use at once, and another
 * is bought if the coins suffice. Buying only unlocks the card, so it takes a second click to use
 * the item.
 */
#include "game/ui/shop/item_tabs.h"

#include "game/character/kits/kit_manager.h"
#include "game/character/skin_manager.h"
#include "game/run/kerflop_manager.h"

namespace kerflop {

void SkinTag::GetUIComponents() {
  BuildCards(
      kSkinShelf, [this](int index) { OnClickCharacter(index); }, ClickSound::Off);
}

void SkinTag::OnClickCharacter(int index) {
  // The ownership test and the switch are one call; false means that the active skin has not
  // changed.
  if (SkinManager::itemListReader().SetActiveIDIfOwned(grid[index].ID)) {
    grid.Select(index);
    KerflopManager::instance()->demoSkin.clear();
    SkinManager::UpdateSkin();
  } else {
    Purchase(grid[index]);
  }
}

void VehicleTag::GetUIComponents() {
  BuildCards(
      kVehicleShelf, [this](int index) { OnClickVehicle(index); }, ClickSound::Off);
  // Only marks the card and leaves the vehicle alone. The check matters because Select on an empty
  // grid would throw.
  if (!grid.Cards().empty()) grid.Select(0);
}

void VehicleTag::OnClickVehicle(int index) {
  if (index == grid.lastIndexSelected()) return;
  if (IsUnlocked(grid[index])) return SwitchVehicle(grid[index], [] {});
  Purchase(grid[index]);
}

void UIKitTag::GetUIComponents() {
  BuildCards(
      kKitShelf, [this](int index) { OnClickKit(index); }, ClickSound::Off);
}

void UIKitTag::OnClickKit(int index) {
  if (index == grid.lastIndexSelected()) return;
  if (IsUnlocked(grid[index])) {
    grid.Select(index);
    selected = grid[index].ID;
    KitManager::LoadKit(selected);
  } else {
    Purchase(grid[index]);
  }
}

}  // namespace kerflop
