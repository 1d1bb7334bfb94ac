#pragma once

#include <optional>
#include <string_view>

namespace kerflop {

/// The player's coins as the wallet stores them; nothing when they are not stored, or not as a number.
std::optional<int> StoredBalance();

/// Counts, in the progress store itself, every coin earned (`kEarnedKey`) and spent (`kSpentKey`) from now on, on top
/// of what is counted there already. The counts go into the same save as the balance that they follow, so a store that
/// a killed game left behind still adds up.
void KeepBooks();

inline constexpr std::string_view kEarnedKey = "playtest_earned";
inline constexpr std::string_view kSpentKey = "playtest_spent";

}  // namespace kerflop
