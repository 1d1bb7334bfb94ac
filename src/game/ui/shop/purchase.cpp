/*
 * Charges a card's price and only then grants its item, so a refused payment leaves the inventory
 * untouched. The budget decides which call takes the coins; both branches reduce to one yes or no.
 */
#include "game/ui/shop/purchase.h"

#include "framework/economy/inventory_manager.h"
#include "framework/economy/wallet_manager.h"
#include "game/run/kerflop_finance.h"

namespace kerflop {

bool Buy(const Card& card, const ItemListReader& catalogue, Budget budget) {
  const bool paid = budget == Budget::AfterReservations
                        ? KerflopFinance::BuyStraight(card.price)
                        : WalletManager::DeduceFromWallet(WalletManager::kGold, card.price) == ReturnCode::OK;
  if (!paid) return false;
  InventoryManager::EarnInventoryKey(catalogue.GetInvKey(card.ID));
  return true;
}

}  // namespace kerflop
