/*
 * Keeps its count in the settings store and holds only the key, so counters with the same joined
 * prefix and name share one value.
 */
#include "framework/settings/log_counter.h"

#include <limits>

#include "framework/settings/game_setting_manager.h"

namespace kerflop::inline Lumenkit {

LogCounter::LogCounter(std::string_view prefix, std::string_view name) : key(std::string(prefix).append(name)) {
  // Zero is just the default; a stored count replaces it when the key is declared.
  if (!GameSettingManager::DoesLogKeyExist(key)) GameSettingManager::DeclareLogKey(key, 0);
}

int LogCounter::Value() const { return GameSettingManager::GetLogValueInInt(key, 0); }

void LogCounter::Set(int value) { GameSettingManager::SetLogKeyInInt(key, value); }

void LogCounter::Increment() {
  if (const int value = Value(); value < std::numeric_limits<int>::max()) Set(value + 1);
}

}  // namespace kerflop::inline Lumenkit
