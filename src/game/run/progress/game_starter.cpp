/*
 * Grants the starting skin, vehicle, four maps and the kit entry "none". Each catalogue builds the
 * inventory key for its own ID, by the same `GetInvKey` that its ownership check uses, so a
 * granted item counts as owned there.
 */
#include "game/run/progress/game_starter.h"

#include "framework/economy/inventory_manager.h"
#include "game/character/kits/kit_manager.h"
#include "game/character/skin_manager.h"
#include "game/character/vehicles/vehicle_manager.h"
#include "game/environment/map_manager.h"

namespace kerflop {

void GameStarter::DistributeStarterInventoryItem() {
  const auto grant = [](const ItemListReader& catalogue, std::string_view ID) {
    InventoryManager::EarnInventoryKey(catalogue.GetInvKey(ID), true);
  };
  grant(SkinManager::itemListReader(), "default");
  grant(VehicleManager::itemListReader(), "default");
  for (const char* map : {"map001", "map002", "map003", "map004"}) grant(MapManager::itemListReader(), map);
  grant(KitManager::itemListReader(), "none");
}

}  // namespace kerflop
