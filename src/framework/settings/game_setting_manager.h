/*
 * Declares a static store of text settings and, for four fixed categories, sets of typed callables
 * over it. Each callable is a small constant object that holds only its category and is called
 * like a function; it converts its value and passes it on to the general operations that take a
 * category and a name. All of them therefore share one table, and a value written as an integer
 * can be read back as text. Callers declare a key first, then set and get it.
 */
#pragma once

#include <string>
#include <string_view>

#include "framework/core/data_types.h"

namespace kerflop::inline Lumenkit {

/// All that the game keeps between launches, as text under a category and a name. A key is declared with a default
/// before it is used; declaring loads what was stored, and setting stores at once.
class GameSettingManager {
 public:
  struct GameSettingKey {
    std::string category;
    std::string name;

    // Compares the category and then the name, which gives `std::map` its order and, being
    // defaulted, brings equality too.
    auto operator<=>(const GameSettingKey&) const = default;  // NOLINT(modernize-use-nullptr): nothing is a pointer
  };

  // Part of each stored preference key, so changing it hides what earlier launches saved.
  static constexpr std::string_view preferenceKeyPrefix = "GSM_";

  // With no default given, the key starts from an empty text. A repeated declaration gives
  // `WARNING_MULTIPLE_KEYS` and changes nothing.
  static ReturnCode DeclareKey(std::string_view category, std::string_view name, std::string_view defaultValue = {});
  static bool DoesKeyExist(std::string_view category, std::string_view name);
  static ReturnCode Set(std::string_view category, std::string_view name, std::string_view value);
  // Returns a copy, which stays valid when the setting changes later.
  static std::string Get(std::string_view category, std::string_view name, std::string_view fallbacks);

  // Both texts are among those that `GetBoolFromString` accepts, so a stored bool reads back
  // unchanged.
  static std::string GetStringFromBool(bool b) { return b ? "true" : "false"; }
  static int GetIntFromString(std::string_view str, int fallbacks);
  static bool GetBoolFromString(std::string_view str, bool fallbacks);
  static float GetFloatFromString(std::string_view str, float fallbacks);

 private:
  // Both need a key that is already in the table.
  static void LoadSettingsFromPreferences(const GameSettingKey& key);
  static void SaveSettingsToPreferences(const GameSettingKey& key);

  // Every category offers the same ten operations. Each is one of these four callables, bound to its category.

  struct Declarer {
    /// `ERROR_ACTION_UNDONE` for a blank name or a key that is declared already.
    ReturnCode operator()(std::string_view name, std::string_view defaultStatus) const;
    // Needed for string literals. Without it a literal would pick the bool overload, because
    // pointer to bool is a built-in conversion and beats the one to `string_view`; a default of
    // "off" would then be stored as "true".
    ReturnCode operator()(std::string_view name, const char* defaultStatus) const;
    ReturnCode operator()(std::string_view name, bool defaultStatus) const;
    // There is no overload for float, and a float argument is ambiguous between bool and int, so
    // such a default has to be given as text.
    ReturnCode operator()(std::string_view name, int defaultStatus) const;
    // A view, not a copy: the text must outlive the callable, which holds for the literals below.
    std::string_view category;
  };

  struct Tester {
    bool operator()(std::string_view name) const { return DoesKeyExist(category, name); }
    std::string_view category;
  };

  // Setting 5 through the int form stores the text "5". The result is that of `Set`, so an
  // undeclared key gives `ERROR_ACTION_UNDONE`.
  template <class T>
  struct Setter {
    ReturnCode operator()(std::string_view name, T value) const;
    std::string_view category;
  };

  // Gives `fallbacks` when the key is undeclared and, for the parsed types, also when the stored
  // text does not convert.
  template <class T>
  struct Getter {
    T operator()(std::string_view name, const T& fallbacks) const;
    std::string_view category;
  };

  // These texts go into the stored preference keys, as in "GSM_InventoryKey_" before a name.
  // Renaming one cuts its category off from saved values.
  static constexpr std::string_view kInventory = "InventoryKey";
  static constexpr std::string_view kWallet = "WalletKey";
  static constexpr std::string_view kSetting = "SettingKey";
  static constexpr std::string_view kLog = "LogKey";

 public:
  // The call operators are const, which lets these constants be called directly.
  static constexpr Declarer DeclareInventoryKey{kInventory};
  static constexpr Tester DoesInventoryKeyExist{kInventory};
  static constexpr Setter<std::string_view> SetInventoryValue{kInventory};
  static constexpr Setter<int> SetInventoryValueInInt{kInventory};
  static constexpr Setter<float> SetInventoryValueInFloat{kInventory};
  static constexpr Setter<bool> SetInventoryValueInBool{kInventory};
  static constexpr Getter<std::string> GetInventoryValue{kInventory};
  static constexpr Getter<int> GetInventoryValueInInt{kInventory};
  static constexpr Getter<bool> GetInventoryValueInBool{kInventory};
  static constexpr Getter<float> GetInventoryValueInFloat{kInventory};

  // The naming pattern differs between categories and even within one: here the int setter has
  // "KeyValue" in its name and the bool setter only "Value".
  static constexpr Declarer DeclareWalletKey{kWallet};
  static constexpr Tester DoesWalletKeyExist{kWallet};
  static constexpr Setter<std::string_view> SetWalletKeyValue{kWallet};
  static constexpr Setter<int> SetWalletKeyValueInInt{kWallet};
  static constexpr Setter<float> SetWalletKeyValueInFloat{kWallet};
  static constexpr Setter<bool> SetWalletValueInBool{kWallet};
  static constexpr Getter<std::string> GetWalletValue{kWallet};
  static constexpr Getter<int> GetWalletValueInInt{kWallet};
  static constexpr Getter<bool> GetWalletValueInBool{kWallet};
  static constexpr Getter<float> GetWalletValueInFloat{kWallet};

  static constexpr Declarer DeclareSettingKey{kSetting};
  static constexpr Tester DoesSettingKeyExist{kSetting};
  static constexpr Setter<std::string_view> SetSettingKeyValue{kSetting};
  static constexpr Setter<int> SetSettingKeyInInt{kSetting};
  static constexpr Setter<float> SetSettingKeyInFloat{kSetting};
  static constexpr Setter<bool> SetSettingValueInBool{kSetting};
  static constexpr Getter<std::string> GetSettingValue{kSetting};
  static constexpr Getter<int> GetSettingValueInInt{kSetting};
  static constexpr Getter<bool> GetSettingKeyInBool{kSetting};
  static constexpr Getter<float> GetSettingKeyInFloat{kSetting};

  // `LogCounter` builds on this category, through the int forms.
  static constexpr Declarer DeclareLogKey{kLog};
  static constexpr Tester DoesLogKeyExist{kLog};
  static constexpr Setter<std::string_view> SetLogKeyValue{kLog};
  static constexpr Setter<int> SetLogKeyInInt{kLog};
  static constexpr Setter<float> SetLogKeyInFloat{kLog};
  static constexpr Setter<bool> SetLogKeyInBool{kLog};
  static constexpr Getter<std::string> GetLogValue{kLog};
  static constexpr Getter<int> GetLogValueInInt{kLog};
  static constexpr Getter<bool> GetLogKeyInBool{kLog};
  static constexpr Getter<float> GetLogKeyInFloat{kLog};
};

}  // namespace kerflop::inline Lumenkit
