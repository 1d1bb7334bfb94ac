#pragma once

#include "game/ui/base_ui.h"
#include "game/ui/shop/card_grid.h"

namespace kerflop {

class QuilloAdsRandom;

/// What sets one kind of item apart in a shop.
struct Shelf {
  const ItemListReader& (*catalogue)();
  std::string_view cardTemplate;
  std::string_view previews;
  void (QuilloAdsRandom::*tellOffer)(int index);
  bool unlocksPerMap = false;  ///< Else by the inventory.
};

extern const Shelf kSkinShelf;
extern const Shelf kVehicleShelf;
extern const Shelf kKitShelf;

/// A screen with a card for each skin, vehicle or kit under its "Content".
class ItemShop : public UIScreen {
 protected:
  void BuildCards(const Shelf& stock, const std::function<void(int index)>& onClick, ClickSound sound);

  bool IsUnlocked(const Card& card) const;

  /// False, and nothing changes, when the player cannot pay for it.
  bool Purchase(const Card& card);

  /// Makes the vehicle the active one, ends any vehicle trial, and rebuilds the ride. `then` runs when the new rider
  /// has his kit and skin back.
  void SwitchVehicle(const Card& card, std::function<void()> then);

  CardGrid grid;

 private:
  const Shelf* shelf = nullptr;
};

}  // namespace kerflop
