/*
 * Runs a shop for one kind of item, with a Shelf supplying all that differs between skins,
 * vehicles and kits. BuildCards remembers the shelf, and IsUnlocked and Purchase then work from
 * it, so it must be called before them. A purchase pays first, and then updates the card, the
 * saved kits and the random offer.
 */
#include "game/ui/shop/item_shop.h"

#include "framework/scheduling/lwatcher.h"
#include "game/character/kits/kit_manager.h"
#include "game/character/skin_manager.h"
#include "game/character/vehicles/vehicle_manager.h"
#include "game/run/kerflop_manager.h"
#include "game/run/progress/quillo_save_manager.h"
#include "game/run/quillo_helper.h"
#include "game/ui/shop/purchase.h"
#include "game/ui/shop/quillo_ads_random.h"

namespace kerflop {
namespace {

constexpr int kFramesUntilRiderExists = 2;

}  // namespace

// Holds the function that returns the catalogue, not the catalogue itself, so nothing is read from
// it while the program's globals are being set up.
const Shelf kSkinShelf{SkinManager::itemListReader, "UI/itemCharacterPrefab", "UI/SkinPreviews/",
                       &QuilloAdsRandom::UnlockSkin};
const Shelf kVehicleShelf{VehicleManager::itemListReader, "UI/itemVehiclePrefab", "UI/VehiclePreviews/",
                          &QuilloAdsRandom::UnlockVehice};
const Shelf kKitShelf{KitManager::itemListReader, "UI/itemKitPrefab", "UI/KitPreviews/", &QuilloAdsRandom::UnlockKit,
                      true};

void ItemShop::BuildCards(const Shelf& stock, const std::function<void(int)>& onClick, ClickSound sound) {
  // Set before the loop, where IsUnlocked already needs it. The shop keeps only a pointer, so the
  // shelf must outlive it.
  shelf = &stock;
  grid.Build(*Widget("Content"), stock.catalogue(), stock.cardTemplate);
  for (const Card& card : grid.Cards()) {
    card.SetPreview(stock.previews);
    card.SetText("txt_name", card.displayName);
    // The first kit card stands for no kit, so it is never shown as locked.
    const bool isNoKit = stock.unlocksPerMap && card.index == 0;
    CardGrid::ShowForSale(card, !isNoKit && !IsUnlocked(card));
    OnClick(
        *card.node, [onClick, index = card.index] { onClick(index); }, sound);
  }
}

bool ItemShop::IsUnlocked(const Card& card) const {
  if (shelf->unlocksPerMap) return QuilloSaveManager::IsKitUnlock(card.ID, QuilloHelper::mapPlaying());
  return shelf->catalogue().IsIDOwned(card.ID);
}

bool ItemShop::Purchase(const Card& card) {
  if (!Buy(card, shelf->catalogue(), Budget::AfterReservations)) return false;
  grid.Unlock(card.index);
  // Saved under the map being played, the same key that IsUnlocked reads. The kit therefore stays
  // locked on other maps.
  if (shelf->unlocksPerMap) QuilloSaveManager::SetKits(card.ID, QuilloHelper::mapPlaying());
  if (const auto offer = QuilloAdsRandom::instance()) std::invoke(shelf->tellOffer, *offer, card.index);
  return true;
}

void ItemShop::SwitchVehicle(const Card& card, std::function<void()> then) {
  grid.Select(card.index);
  VehicleManager::itemListReader().SetActiveIDIfOwned(card.ID);
  // The trial has to end before UpdateVehicle, so that the rebuild goes by the active vehicle.
  KerflopManager::instance()->demoVehicle.clear();
  VehicleManager::UpdateVehicle();

  const auto dressRider = [then = std::move(then)] {
    KitManager::LoadKit();
    SkinManager::UpdateSkin();
    then();
  };
  // The new rider is not there as soon as UpdateVehicle returns, so dressing him waits two frames.
  // `then` runs last, after kit and skin.
  LWatcher::ScheduleFrames({*this, dressRider}, kFramesUntilRiderExists);
}

}  // namespace kerflop
