#include "game/ui/shop/popup_kit_select.h"

#include "game/character/kits/kit_manager.h"
#include "game/run/kerflop_manager.h"

namespace kerflop {

void PopupKitSelect::GetUIComponents() {
  Stock(
      kKitShelf, [this](int index) { OnClickKit(index); }, 0, false);
}

// The first kit is none at all, which is what a rider without one has.
std::string PopupKitSelect::ItemInUse() const {
  if (KitManager::currentKitSceneObject()) return KitManager::currentKitID();
  const auto& kits = KitManager::itemListReader().GetIDList();
  return kits.empty() ? std::string() : kits.front();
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
  TryByAds([ID = grid[index].ID] { KerflopManager::instance()->EnterDemo({}, {}, {}, ID); });
}

}  // namespace kerflop
