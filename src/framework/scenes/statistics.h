#pragma once

#include <string_view>

namespace kerflop::inline Lumenkit {

/// Counts sessions and scene loads. A launch counts as a session from the first time that anything here is used.
class Statistics {
 public:
  static constexpr std::string_view statisticsLogKeyPrefix = "Statistics_";

  static void ReportSceneLoad(std::string_view sceneName);

  static int GetSessionCount();
  static int GetSceneLoadCountInSession(std::string_view name);
  static int GetSceneLoadCountInHistory(std::string_view sceneName);
};

}  // namespace kerflop::inline Lumenkit
