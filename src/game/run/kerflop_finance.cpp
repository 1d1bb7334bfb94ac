/*
 * Keeps the coins promised to the coming run in one shared set of books, apart from the wallet.
 * Each change of a reservation announces the new balance, and only `PayReservations` turns the
 * promises into a real deduction.
 */
#include "game/run/kerflop_finance.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <numeric>
#include <string>

#include "framework/economy/wallet_manager.h"
#include "framework/messaging/message_queue.h"
#include "platform/core/launch.h"

namespace kerflop {
namespace {

KerflopFinance& Books() { return Launch::State<KerflopFinance>(); }

bool Pay(int coins) { return WalletManager::DeduceFromWallet(WalletManager::kGold, coins) == ReturnCode::OK; }

}  // namespace

int KerflopFinance::reserved() {
  return std::accumulate(Books().propReserved.begin(), Books().propReserved.end(), Books().insuranceReserved);
}

int KerflopFinance::GetBalanceAfterReserved() {
  // The subtraction is done in 64 bits so that it cannot overflow an int. The result is negative
  // when more is reserved than the wallet holds.
  const auto balance = std::int64_t{WalletManager::GetInWallet(WalletManager::kGold)} - reserved();
  return static_cast<int>(std::max<std::int64_t>(balance, std::numeric_limits<int>::min()));
}

// With 500 coins and 300 reserved, a price of 250 is refused, because only 200 are free.
bool KerflopFinance::BuyStraight(int price) { return GetBalanceAfterReserved() >= price && Pay(price); }

void KerflopFinance::ReserveInsurance(int price) {
  Books().insuranceReserved = price;
  PushNotification();
}

void KerflopFinance::ReserveProp(int index, int price) {
  if (index < 0 || index >= MAX_PROP_COUNT) return;
  Books().propReserved[index] = price;
  PushNotification();
}

bool KerflopFinance::PayReservations() {
  // The sum must be paid before the reset, which sets it to zero. The reset then announces a
  // balance that already reflects the payment.
  const bool paid = Pay(reserved());
  ResetReservations();
  return paid;
}

void KerflopFinance::ResetReservations() {
  Books() = {};
  PushNotification();
}

void KerflopFinance::PushNotification() {
  MessageQueue::PushMessage(kChannel, std::to_string(GetBalanceAfterReserved()));
}

}  // namespace kerflop
