#pragma once

#include <string_view>

#include "framework/core/data_types.h"

namespace kerflop::inline Lumenkit {

/// The player's balance in each currency, kept in the settings store.
class WalletManager {
 public:
  /// Hears of every change, as "gold +200" or "gold -50".
  static constexpr std::string_view kUpdateChannel = "WalletUpdateNotificationChannel";

  /// The game's one currency.
  static constexpr const char* kGold = "gold";

  /// 0 for a currency that is new, or whose stored balance cannot be read.
  static int GetInWallet(std::string_view currency_name);

  /// A balance that would pass the largest `int` stops there, and the answer is `ERROR_UNKNOWN`.
  static ReturnCode EarnToWallet(std::string_view currency_name, int earnings);

  /// All or nothing: `WARNING_NOT_SUFFICIENT` leaves the balance as it was.
  static ReturnCode DeduceFromWallet(std::string_view currency_name, int deduction);

  /// Gives a currency its starting balance, unless it has a balance already. A negative one is ignored.
  static void DeclareCurrency(std::string_view name, int defaultValue);
};

}  // namespace kerflop::inline Lumenkit
