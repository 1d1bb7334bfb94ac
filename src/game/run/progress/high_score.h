#pragma once

#include <string>
#include <string_view>

namespace kerflop {

/// The best score on each map.
class HighScore {
 public:
  static std::string GetSettingKey(std::string_view mapID) { return "WF_High_Score_" + std::string(mapID); }
  static int GetHighScore(std::string_view mapID);

  /// The stored score never falls.
  static void UpdateHighScore(std::string_view mapID, int highScore);
};

}  // namespace kerflop
