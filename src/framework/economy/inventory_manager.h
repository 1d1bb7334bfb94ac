#pragma once

#include <string_view>

#include "framework/core/data_types.h"

namespace kerflop::inline Lumenkit {

/// Which items the player owns, by item key ("WF_Skin_default"), kept in the settings store.
class InventoryManager {
 public:
  // Both carry the key of an item that was not owned before.
  static constexpr std::string_view kPrivateChannel = "InventoryManagerNewItemPrivateChannel";
  static constexpr std::string_view kPublicChannel = "InventoryManagerNewItemNotificationChannel";

  /// Always answers `OK`; a key that cannot be stored simply stays unowned.
  static ReturnCode EarnInventoryKey(std::string_view name, bool announceThePublic = true);

  static bool Owns(std::string_view name);
};

}  // namespace kerflop::inline Lumenkit
