/*
 * Holds rating requests until the wanted scene becomes active and keeps the figures that limit
 * further ones. A request waits as a scene name; `OnActiveSceneChanged` takes it out and opens the
 * dialog. The dialog and the button then report back, which sets the session flag and updates the
 * counters.
 */
#include "framework/rating/rating_request_tracker.h"

#include <set>

#include "framework/core/supporter.h"
#include "framework/dialogs/ui_manager.h"
#include "framework/settings/log_counter.h"
#include "platform/core/launch.h"
#include "platform/scene/scenes.h"

namespace kerflop::inline Lumenkit {
namespace {

constexpr std::string_view kPrefix = RatingRequestTracker::ratingRequestTrackerLogKeyPrefix;

// Connecting in the constructor means that no request can be stored without a listener for it.
struct RatingRequests {
  RatingRequests() {
    // Using the dialog manager makes it listen first: it must restart its sorting orders before our dialog takes one.
    UIManager::UIMaxSortOrder();
    Scenes::ActiveChanged().Connect(&RatingRequestTracker::OnActiveSceneChanged);
  }

  std::set<std::string> requestedSceneNames;
  bool shownOrRedirectedInSession = false;
  LogCounter showCount{kPrefix, "RatingDialogShowCount"};
  LogCounter lastShowTime{kPrefix, "LastRatingDialogShowTime"};
  LogCounter redirectCount{kPrefix, "RatingPageRedirectCount"};
};

RatingRequests& State() { return Launch::State<RatingRequests>(); }

}  // namespace

void RatingRequestTracker::ShowRatingDialogAtNextSceneLoad(std::string sceneName) {
  State().requestedSceneNames.insert(std::move(sceneName));
}

void RatingRequestTracker::OnActiveSceneChanged(const std::string& /*curr*/, const std::string& next) {
  // The name is erased before the session flag is tested, so a request that the flag suppresses is
  // used up and does not return on a later load.
  const bool requested = State().requestedSceneNames.erase(next) > 0;
  if (requested && !shownOrRedirectedInSession()) UIManager::ShowRateUsDialog();
}

void RatingRequestTracker::ReportRatingDialogShow() {
  State().shownOrRedirectedInSession = true;
  // The narrowed time wraps in 2038, which `SecondsSinceLastShow` allows for.
  State().lastShowTime.Set(static_cast<int>(Supporter::GetCurrentUTCTimeInSeconds()));
  State().showCount.Increment();
}

void RatingRequestTracker::ReportRatingPageRedirect() {
  // A redirect leaves the show count and the show time alone.
  State().shownOrRedirectedInSession = true;
  State().redirectCount.Increment();
}

int RatingRequestTracker::GetLastRatingDialogShowTime() { return State().lastShowTime.Value(); }
int RatingRequestTracker::GetRatingDialogShowCount() { return State().showCount.Value(); }
int RatingRequestTracker::GetRatingPageRedirectCount() { return State().redirectCount.Value(); }
bool RatingRequestTracker::shownOrRedirectedInSession() { return State().shownOrRedirectedInSession; }

}  // namespace kerflop::inline Lumenkit
