#pragma once

#include "framework/economy/coin_label.h"
#include "game/run/kerflop_finance.h"

namespace kerflop {

/// Shows the balance after reservations. It does not hear the wallet: a screen that spends coins refreshes it.
class KerflopFinanceCoinLabel : public CoinLabel {
 public:
  std::string_view GetUpdateChannel() const override { return KerflopFinance::kChannel; }
  int GetInWallet(std::string_view /*coinName*/) const override { return KerflopFinance::GetBalanceAfterReserved(); }
};

}  // namespace kerflop
