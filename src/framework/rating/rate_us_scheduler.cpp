/*
 * Checks at the start of a scene whether a rating may be asked for and, if so, books the dialog
 * with `RatingRequestTracker` for a named scene. It opens nothing itself. The limits are tested
 * against the tracker's figures and the session and scene counts of `Statistics`.
 */
#include "framework/rating/rate_us_scheduler.h"

#include <algorithm>
#include <cstdint>

#include "framework/core/supporter.h"
#include "framework/rating/rating_request_tracker.h"
#include "framework/scenes/statistics.h"
#include "platform/scene/fields.h"

namespace kerflop::inline Lumenkit {
namespace {

// A show at 2147483748 is stored as -2147483548, and the unsigned cast restores it. Times stored
// before the wrap are positive and pass through the cast unchanged.
std::int64_t SecondsSinceLastShow() {
  const std::int64_t now = Supporter::GetCurrentUTCTimeInSeconds();
  const int stored = RatingRequestTracker::GetLastRatingDialogShowTime();
  // From 2038 on, the 32 bits that are stored have wrapped round to negative numbers.
  if (now > std::numeric_limits<int>::max()) return now - static_cast<std::uint32_t>(stored);
  return now - stored;
}

}  // namespace

void RateUsScheduler::SceneLaunchRequirement::Describe(Fields& fields) {
  fields.Add("sceneName", sceneName);
  fields.Add("launchesRequired", launchesRequired);
}

bool RateUsScheduler::SceneLaunchRequirement::IsMet() const {
  return Supporter::IsStrNull(sceneName) || Statistics::GetSceneLoadCountInSession(sceneName) >= launchesRequired;
}

void RateUsScheduler::Describe(Fields& fields) {
  fields.Add("firstSessionShow", firstSessionShow);
  fields.Add("repeatEveryNSessions", repeatEveryNSessions);
  fields.Add("dialogShowCoolDown", dialogShowCoolDown);
  fields.Add("maxShownTime", maxShownTime);
  fields.Add("maxRedirectTime", maxRedirectTime);
  fields.Add("sceneLaunchRequirements", sceneLaunchRequirements);
  fields.Add("sceneNameToShowAt", sceneNameToShowAt);
}

void RateUsScheduler::onStart() {
  // Has to come before `ShouldAsk`: `IsSessionDue` divides by the repeat, which must not be 0.
  firstSessionShow = std::max(firstSessionShow, kEarliestSession);
  if (repeatEveryNSessions <= 0) repeatEveryNSessions = kUsualRepeat;
  if (ShouldAsk()) RatingRequestTracker::ShowRatingDialogAtNextSceneLoad(sceneNameToShowAt);
}

bool RateUsScheduler::ShouldAsk() const {
  if (RatingRequestTracker::GetRatingPageRedirectCount() >= maxRedirectTime) return false;
  if (RatingRequestTracker::GetRatingDialogShowCount() >= maxShownTime) return false;
  // The cool-down must be exceeded: at exactly 43200 seconds the default still refuses.
  if (SecondsSinceLastShow() <= dialogShowCoolDown || !IsSessionDue()) return false;
  if (RatingRequestTracker::shownOrRedirectedInSession() || Supporter::IsStrNull(sceneNameToShowAt)) return false;
  // An empty list of requirements passes.
  return std::ranges::all_of(sceneLaunchRequirements, &SceneLaunchRequirement::IsMet);
}

bool RateUsScheduler::IsSessionDue() const {
  const int session = Statistics::GetSessionCount();
  // A first session of 3 and a repeat of 5 give 3, 8 and 13. The lower bound is needed because a
  // negative difference can also leave remainder 0.
  return session >= firstSessionShow && (session - firstSessionShow) % repeatEveryNSessions == 0;
}

}  // namespace kerflop::inline Lumenkit
