/*
 * Lets the player wear, buy or try a skin, and keeps the ride in line with it. Both an owned skin
 * and a trial end in SpawnRideFor, which also decides whether vehicles may be chosen. The shared
 * state in Rides() is reached through three static accessors and is wiped when the popup is
 * destroyed.
 */
#include "game/ui/shop/popup_character_select.h"

#include "game/character/skin_manager.h"
#include "game/character/vehicles/vehicle_manager.h"
#include "game/run/kerflop_manager.h"

namespace kerflop {
namespace {

struct SkinRides {
  bool trying = false;
  std::string tried;
  std::string selected;
};

SkinRides& Rides() { return Launch::State<SkinRides>(); }

void SpawnRideFor(const std::string& skinID) {
  const bool ownRide = SkinManager::BringsOwnRide(skinID);
  // Written for each skin, not just for those with a ride, so changing to an ordinary skin opens
  // the vehicle popup's choice again.
  VehicleManager::blockVehicleSelect() = ownRide;
  VehicleManager::UpdateVehicle(ownRide ? VehicleManager::LoadTemplate(skinID) : nullptr);
}

void TryCharacter(const std::string& skinID) {
  Rides().tried = skinID;
  Rides().trying = SkinManager::BringsOwnRide(skinID);
  KerflopManager::instance()->EnterDemo(skinID, {}, {}, {});
  SpawnRideFor(skinID);
}

}  // namespace

bool& PopupCharacterSelect::tryingSkibidi() { return Rides().trying; }
std::string& PopupCharacterSelect::skinIDsNameTrying() { return Rides().tried; }
std::string& PopupCharacterSelect::skinIDsNameSelecting() { return Rides().selected; }

void PopupCharacterSelect::GetUIComponents() {
  Stock(
      kSkinShelf, [this](int index) { OnClickCharacter(index); }, kListPadding, true);
}

void PopupCharacterSelect::onDestroy() { Rides() = {}; }

void PopupCharacterSelect::OnClickCharacter(int index) {
  const Card& card = grid[index];
  if (!SkinManager::itemListReader().SetActiveIDIfOwned(card.ID)) {
    return card.IsAdOnly() ? TryCharacterByAds(index) : BuyOrRefuse(card);
  }
  grid.Select(index);
  KerflopManager::instance()->demoSkin.clear();
  Rides().trying = false;
  // An ordinary skin leaves the earlier name in place, so this alone does not tell what is worn
  // now.
  if (SkinManager::BringsOwnRide(card.ID)) Rides().selected = card.ID;
  SpawnRideFor(card.ID);
  CloseDialog();
}

void PopupCharacterSelect::TryCharacterByAds(int index) {
  // Copies the ID, so the trial depends on neither the card nor its index when the callback runs.
  TryByAds([ID = grid[index].ID] { TryCharacter(ID); });
}

}  // namespace kerflop
