#pragma once

#include <array>
#include <string_view>

namespace kerflop {

/// Coins that are set aside for the coming run. They leave the wallet at the push, and cannot be spent meanwhile.
class KerflopFinance {
 public:
  /// Hears the balance after reservations whenever a reservation changes.
  static constexpr std::string_view kChannel = "KerflopFinanceUpdateChannel";

  static int reserved();
  static int GetBalanceAfterReserved();

  /// True only when the coins have left the wallet.
  static bool BuyStraight(int price);

  static void ReserveInsurance(int price);

  /// A slot that does not exist is ignored.
  static void ReserveProp(int index, int price);

  /// False when the wallet refuses. The reservations end either way.
  static bool PayReservations();
  static void ResetReservations();

 private:
  static constexpr int MAX_PROP_COUNT = 10;

  static void PushNotification();

  int insuranceReserved = 0;
  std::array<int, MAX_PROP_COUNT> propReserved{};
};

}  // namespace kerflop
