/*
 * Counts each scene load twice: in a map that lives with the launch state, and in a `LogCounter`
 * whose key is built from the scene's name. Both hang off one `Session`, whose construction on
 * first use also raises the session count.
 */
#include "framework/scenes/statistics.h"

#include <fmt/format.h>

#include <map>
#include <string>

#include "framework/core/contemplator.h"
#include "framework/settings/log_counter.h"
#include "platform/core/launch.h"

namespace kerflop::inline Lumenkit {
namespace {

struct Session {
  Session() {
    sessionCount.Increment();
    Contemplator::I("Session ID:", sessionCount.Value());
  }

  // "MapScene" gives the key "SceneLoadCount_MapScene" beside the shared prefix. Changing either
  // text would start the counts under new keys.
  LogCounter LoadsInHistory(std::string_view sceneName) const {
    return {Statistics::statisticsLogKeyPrefix, fmt::format("SceneLoadCount_{}", sceneName)};
  }

  LogCounter sessionCount{Statistics::statisticsLogKeyPrefix, "SessionCount_Total"};
  std::map<std::string, int, std::less<>> sceneLoadingCount;
};

Session& ThisSession() { return Launch::State<Session>(); }

}  // namespace

void Statistics::ReportSceneLoad(std::string_view sceneName) {
  ++ThisSession().sceneLoadingCount[std::string(sceneName)];
  ThisSession().LoadsInHistory(sceneName).Increment();
}

int Statistics::GetSessionCount() { return ThisSession().sessionCount.Value(); }

int Statistics::GetSceneLoadCountInSession(std::string_view name) {
  const auto& counts = ThisSession().sceneLoadingCount;
  // `find` leaves the map as it is, where `[]` would add an entry for each name asked about.
  const auto found = counts.find(name);
  return found == counts.end() ? 0 : found->second;
}

int Statistics::GetSceneLoadCountInHistory(std::string_view sceneName) {
  return ThisSession().LoadsInHistory(sceneName).Value();
}

}  // namespace kerflop::inline Lumenkit
