#pragma once

#include "game/ui/shop/card_grid.h"

namespace kerflop {

/// Which coins a purchase may use.
enum class Budget { WholeWallet, AfterReservations };

/// Pays for the item on a card and grants it; the screen then takes the lock off the card. False, and nothing changes,
/// unless the coins really left the wallet; so also for an item that is not for sale.
bool Buy(const Card& card, const ItemListReader& catalogue, Budget budget);

}  // namespace kerflop
