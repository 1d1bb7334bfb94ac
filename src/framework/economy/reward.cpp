/*
 * Pays rewards into the wallet or the inventory, and describes them as text such as "200 gold".
 * The managers' return codes are not passed on.
 */
#include "framework/economy/reward.h"

#include <fmt/format.h>

#include "framework/economy/inventory_manager.h"
#include "framework/economy/wallet_manager.h"

namespace kerflop::inline Lumenkit {
namespace Bazr {

void GameCurrencyReward::PayReward() const { WalletManager::EarnToWallet(currency_name, value); }

std::string GameCurrencyReward::GetInfo() const { return fmt::format("{} {}", value, currency_name); }

// Leaves announceThePublic at its default of true, so a new item is announced on both channels.
void InventoryKeyReward::PayReward() const { InventoryManager::EarnInventoryKey(inventoryKey); }

std::string InventoryKeyReward::GetInfo() const { return fmt::format("InventoryKey '{}'", inventoryKey); }

}  // namespace Bazr
}  // namespace kerflop::inline Lumenkit
