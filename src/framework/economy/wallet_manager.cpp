/*
 * Reads and changes balances in the settings store. Both changes begin with GetInWallet, which
 * declares the currency if it is new, then write the new balance and let Confirm push a message
 * and read the store back to choose the return code.
 */
#include "framework/economy/wallet_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <limits>

#include "framework/config/configuration.h"
#include "framework/messaging/message_queue.h"
#include "framework/settings/game_setting_manager.h"
#include "platform/core/launch.h"

namespace kerflop::inline Lumenkit {
namespace {

constexpr std::int64_t kLargestBalance = std::numeric_limits<int>::max();

/// Declares the configured currencies at the wallet's first use, so that their starting balances come before any other.
struct ConfiguredCurrencies {
  ConfiguredCurrencies() {
    // Goes straight to the store's manager, because DeclareCurrency would ask for this same state
    // while it is still being built.
    for (const auto& [name, balance] : Configuration::ProductConfiguration::currencies()) {
      GameSettingManager::DeclareWalletKey(name, balance);
    }
  }
};

/// Announces a change, and checks that the store has taken it.
ReturnCode Confirm(std::string_view currency, char sign, int amount, std::int64_t expectedBalance) {
  // Pushed before the check, so listeners also hear of a change that ends in ERROR_UNKNOWN, such
  // as a capped earning.
  MessageQueue::PushMessage(WalletManager::kUpdateChannel, fmt::format("{} {}{}", currency, sign, amount));
  return WalletManager::GetInWallet(currency) == expectedBalance ? ReturnCode::OK : ReturnCode::ERROR_UNKNOWN;
}

}  // namespace

int WalletManager::GetInWallet(std::string_view currency_name) {
  DeclareCurrency(currency_name, 0);
  return GameSettingManager::GetWalletValueInInt(currency_name, 0);
}

ReturnCode WalletManager::EarnToWallet(std::string_view currency_name, int earnings) {
  if (earnings < 0) return ReturnCode::ERROR_WRONG_PARAMETER;
  // Widening one operand makes the sum 64-bit: 2147483647 + 1 gives 2147483648 instead of
  // overflowing. The store then gets the capped 2147483647 but Confirm the full sum, and that
  // mismatch produces the ERROR_UNKNOWN.
  const std::int64_t balance = std::int64_t{GetInWallet(currency_name)} + earnings;
  GameSettingManager::SetWalletKeyValueInInt(currency_name, static_cast<int>(std::min(balance, kLargestBalance)));
  return Confirm(currency_name, '+', earnings, balance);
}

ReturnCode WalletManager::DeduceFromWallet(std::string_view currency_name, int deduction) {
  if (deduction < 0) return ReturnCode::ERROR_WRONG_PARAMETER;
  const int old = GetInWallet(currency_name);
  // Past this check the new balance lies between 0 and the old one. From 50, a deduction of 50
  // leaves 0, and 51 is refused.
  if (old < deduction) return ReturnCode::WARNING_NOT_SUFFICIENT;
  if (GameSettingManager::SetWalletKeyValueInInt(currency_name, old - deduction) != ReturnCode::OK) {
    return ReturnCode::ERROR_ACTION_UNDONE;
  }
  return Confirm(currency_name, '-', deduction, old - deduction);
}

void WalletManager::DeclareCurrency(std::string_view name, int defaultValue) {
  // Must come first: GetInWallet passes a default of 0, which could otherwise be declared for a
  // configured currency ahead of its starting balance.
  Launch::State<ConfiguredCurrencies>();
  if (defaultValue >= 0 && !GameSettingManager::DoesWalletKeyExist(name)) {
    GameSettingManager::DeclareWalletKey(name, defaultValue);
  }
}

}  // namespace kerflop::inline Lumenkit
