/*
 * Keeps settings as text in one table per launch state and mirrors them to the preferences. A
 * declaration puts the default in the table and then replaces it with what the preferences give; a
 * set changes the table and writes the text out; a get reads the table alone. The typed callables
 * sit on top: they turn values into text with `Encode` before `Set`, and parse the text that `Get`
 * returns. A key must be declared before it can be set.
 */
#include "framework/settings/game_setting_manager.h"

#include <cmath>
#include <map>

#include "framework/core/contemplator.h"
#include "framework/core/parsing.h"
#include "framework/core/supporter.h"
#include "platform/core/launch.h"
#include "platform/services/preferences.h"

namespace kerflop::inline Lumenkit {
namespace {

using Key = GameSettingManager::GameSettingKey;

// A type of its own, so that `Launch::State` can tell this table from other state.
struct SettingsTable {
  std::map<Key, std::string> settings;
};

std::map<Key, std::string>& Settings() { return Launch::State<SettingsTable>().settings; }

Key MakeKey(std::string_view category, std::string_view name) { return {std::string(category), std::string(name)}; }

// One empty part is enough to refuse a key, in declaring as in setting.
bool IsBlank(const Key& key) { return Supporter::IsStrNull(key.category) || Supporter::IsStrNull(key.name); }

// Category "LogKey" and name "wins" give "GSM_LogKey_wins". Stored values are found by this exact
// text, so a change of format loses sight of them.
std::string PreferenceKey(const Key& key) {
  return fmt::format("{}{}_{}", GameSettingManager::preferenceKeyPrefix, key.category, key.name);
}

void Trace(std::string_view action, const Key& key, std::string_view detail = {}) {
  if (Contemplator::switches().debug) {
    Contemplator::Log(fmt::format("{} ({}, {}){}", action, key.category, key.name, detail));
  }
}

// Overloads chosen by the value's type; `Setter` relies on there being one for each type it is
// instantiated with.
std::string Encode(std::string_view value) { return std::string(value); }
std::string Encode(int value) { return std::to_string(value); }
std::string Encode(bool value) { return GameSettingManager::GetStringFromBool(value); }
std::string Encode(float value) { return FormatFloat(value); }

// Only these eight spellings count, so "ON" and "1" give no value.
std::optional<bool> ParseBool(std::string_view text) {
  if (text == "on" || text == "true" || text == "On" || text == "True") return true;
  if (text == "off" || text == "false" || text == "Off" || text == "False") return false;
  return {};
}

// The result depends on `parsed` alone; the text and the type name serve the log, which tells a
// blank text from one that did not parse.
template <class T>
T OrFallback(std::optional<T> parsed, std::string_view text, T fallback, std::string_view typeName) {
  if (Supporter::IsStrNull(text)) {
    Contemplator::Log(fmt::format("Null String found when converting with fallbacks = {}", fallback));
  } else if (!parsed) {
    Contemplator::Log(fmt::format("Unsuccessful Conversion from {} To {}", text, typeName));
  }
  return parsed.value_or(fallback);
}

}  // namespace

ReturnCode GameSettingManager::DeclareKey(std::string_view category, std::string_view name,
                                          std::string_view defaultValue) {
  const Key key = MakeKey(category, name);
  Trace("Declare Key", key);
  if (IsBlank(key)) return ReturnCode::ERROR_WRONG_PARAMETER;
  // `emplace` leaves an existing entry alone, so declaring a key twice keeps its current value and
  // skips the load.
  if (!Settings().emplace(key, defaultValue).second) return ReturnCode::WARNING_MULTIPLE_KEYS;
  // Must follow the insertion: the load looks the key up with `at` and passes the default found
  // there as its fallback. The default itself is not written to the preferences.
  LoadSettingsFromPreferences(key);
  return ReturnCode::OK;
}

bool GameSettingManager::DoesKeyExist(std::string_view category, std::string_view name) {
  const Key key = MakeKey(category, name);
  Trace("Check Game Setting Key", key);
  return Settings().contains(key);
}

ReturnCode GameSettingManager::Set(std::string_view category, std::string_view name, std::string_view value) {
  const Key key = MakeKey(category, name);
  Trace("Set Game Setting key", key, fmt::format(" to {}", value));
  if (IsBlank(key)) return ReturnCode::ERROR_WRONG_PARAMETER;
  const auto setting = Settings().find(key);
  // Setting never creates a key; an undeclared one is refused and nothing is stored.
  if (setting == Settings().end()) return ReturnCode::ERROR_ACTION_UNDONE;
  setting->second = value;
  SaveSettingsToPreferences(key);
  return ReturnCode::OK;
}

std::string GameSettingManager::Get(std::string_view category, std::string_view name, std::string_view fallbacks) {
  const Key key = MakeKey(category, name);
  Trace("Get Game Setting key", key);
  const auto setting = Settings().find(key);
  // The fallback covers undeclared keys only. A declared key that holds an empty text gives that
  // empty text.
  return setting == Settings().end() ? std::string(fallbacks) : setting->second;
}

// The key must be in the table, or `at` throws.
void GameSettingManager::LoadSettingsFromPreferences(const Key& key) {
  std::string& value = Settings().at(key);
  value = Preferences::GetString(PreferenceKey(key), value);
}

void GameSettingManager::SaveSettingsToPreferences(const Key& key) {
  Preferences::SetString(PreferenceKey(key), Settings().at(key));
}

int GameSettingManager::GetIntFromString(std::string_view str, int fallbacks) {
  return OrFallback(ParseInt(str), str, fallbacks, "Int");
}

bool GameSettingManager::GetBoolFromString(std::string_view str, bool fallbacks) {
  return OrFallback(ParseBool(str), str, fallbacks, "Bool");
}

float GameSettingManager::GetFloatFromString(std::string_view str, float fallbacks) {
  return OrFallback(ParseFloat(str), str, fallbacks, "Float");
}

ReturnCode GameSettingManager::Declarer::operator()(std::string_view name, std::string_view defaultStatus) const {
  // Cuts the log name at the last "Key", so "WalletKey" is logged as "Wallet".
  Contemplator::Log(fmt::format("Declare {} Key {}", category.substr(0, category.rfind("Key")), name));
  return DeclareKey(category, name, defaultStatus) == ReturnCode::OK ? ReturnCode::OK : ReturnCode::ERROR_ACTION_UNDONE;
}

// The text must not be null, since a view is made from it.
ReturnCode GameSettingManager::Declarer::operator()(std::string_view name, const char* defaultStatus) const {
  return (*this)(name, std::string_view(defaultStatus));
}

ReturnCode GameSettingManager::Declarer::operator()(std::string_view name, bool defaultStatus) const {
  return (*this)(name, Encode(defaultStatus));
}

ReturnCode GameSettingManager::Declarer::operator()(std::string_view name, int defaultStatus) const {
  return (*this)(name, Encode(defaultStatus));
}

template <class T>
ReturnCode GameSettingManager::Setter<T>::operator()(std::string_view name, T value) const {
  return Set(category, name, Encode(value));
}

// For an undeclared key, `Get` returns a text that does not parse, which leads to the caller's
// fallback: "NotABool" is none of the spellings in `ParseBool`, so the conversion is logged and
// `fallbacks` comes back. Text values need no such detour.
template <class T>
T GameSettingManager::Getter<T>::operator()(std::string_view name, const T& fallbacks) const {
  if constexpr (std::is_same_v<T, int>) {
    return GetIntFromString(Get(category, name, "NotANumber"), fallbacks);
  } else if constexpr (std::is_same_v<T, bool>) {
    return GetBoolFromString(Get(category, name, "NotABool"), fallbacks);
  } else if constexpr (std::is_same_v<T, float>) {
    return GetFloatFromString(Get(category, name, "NotAFloat"), fallbacks);
  } else {
    return Get(category, name, fallbacks);
  }
}

// The call operators are defined in this source file, so other sources can link only against the
// types listed here. A new value type needs a line here, an `Encode` overload and a branch in
// `Getter`.
template struct GameSettingManager::Setter<std::string_view>;
template struct GameSettingManager::Setter<int>;
template struct GameSettingManager::Setter<bool>;
template struct GameSettingManager::Setter<float>;
template struct GameSettingManager::Getter<std::string>;
template struct GameSettingManager::Getter<int>;
template struct GameSettingManager::Getter<bool>;
template struct GameSettingManager::Getter<float>;

}  // namespace kerflop::inline Lumenkit
