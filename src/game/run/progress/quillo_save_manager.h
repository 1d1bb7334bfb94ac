#pragma once

#include <fmt/format.h>
#include <string_view>

#include "platform/services/preferences.h"

namespace kerflop {

/// What has been bought for one map only. A map is known by its index in the catalogue.
class QuilloSaveManager {
 public:
  static constexpr std::string_view KitKey = "KitKey";
  static constexpr std::string_view PropKey = "PropKey";

  static void SetKits(std::string_view kitID, int mapIndex) { Preferences::SetInt(Key(KitKey, kitID, mapIndex), 1); }
  static void SetProps(std::string_view propID, int mapIndex) {
    Preferences::SetInt(Key(PropKey, propID, mapIndex), 1);
  }
  static bool IsKitUnlock(std::string_view kitID, int mapIndex) {
    return Preferences::HasKey(Key(KitKey, kitID, mapIndex));
  }
  static bool IsPropUnlock(std::string_view propID, int mapIndex) {
    return Preferences::HasKey(Key(PropKey, propID, mapIndex));
  }

 private:
  static std::string Key(std::string_view prefix, std::string_view ID, int mapIndex) {
    return fmt::format("{}|{}|{}", prefix, ID, mapIndex);
  }
};

}  // namespace kerflop
