/*
 * Follows the stored coin balance from one save to the next and adds each rise or fall to the
 * earned or spent count. Coins gained and lost between two saves are netted, as only the balance
 * at each save is seen.
 */
#include "driver/books.h"

#include <charconv>
#include <memory>
#include <string>

#include "platform/services/preferences.h"

namespace kerflop {
namespace {

/// Where the wallet keeps the player's coins.
constexpr std::string_view kBalanceKey = "GSM_WalletKey_gold";

void Add(std::string_view key, int coins) { Preferences::SetInt(key, Preferences::GetInt(key) + coins); }

}  // namespace

std::optional<int> StoredBalance() {
  const std::string stored = Preferences::GetString(kBalanceKey);
  int balance = 0;
  const auto [end, error] = std::from_chars(stored.data(), stored.data() + stored.size(), balance);
  // The whole string must be a number: "12x" gives nothing rather than 12.
  if (error != std::errc() || end != stored.data() + stored.size()) return {};
  return balance;
}

void KeepBooks() {
  auto last = std::make_shared<std::optional<int>>(StoredBalance());
  Preferences::Saving().Connect([last] {
    const std::optional<int> balance = StoredBalance();
    // With either balance unreadable there is no change to count, and the current one just becomes
    // the new baseline.
    if (*last && balance) {
      const int change = *balance - **last;
      if (change > 0) Add(kEarnedKey, change);
      if (change < 0) Add(kSpentKey, -change);
    }
    *last = balance;
  });
}

}  // namespace kerflop
