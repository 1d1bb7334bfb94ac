/*
 * Chooses, sells or lends a kit; the pick is kept in `selected` and loaded at once.
 */
#include "game/ui/shop/popup_kit_select.h"

#include "game/character/kits/kit_manager.h"
#include "game/run/kerflop_manager.h"

namespace kerflop {

void PopupKitSelect::GetUIComponents() {
  // Unlike the skin and vehicle popups, this one adds no padding and does not mark trial cards.
  Stock(
      kKitShelf, [this](int index) { OnClickKit(index); }, 0, false);
}

// The first card, no kit at all, needs no unlocking.
void PopupKitSelect::OnClickKit(int index) {
  const Card& card = grid[index];
  if (index > 0 && !IsUnlocked(card)) return card.IsAdOnly() ? TryKitByAds(index) : BuyOrRefuse(card);
  grid.Select(index);
  selected = card.ID;
  KitManager::LoadKit(card.ID);
  CloseDialog();
}

void PopupKitSelect::TryKitByAds(int index) {
  // Only the fourth argument, the kit, is filled in.
  TryByAds([ID = grid[index].ID] { KerflopManager::instance()->EnterDemo({}, {}, {}, ID); });
}

}  // namespace kerflop
