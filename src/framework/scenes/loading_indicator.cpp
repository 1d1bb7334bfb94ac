/*
 * Plays a scene load as one routine on the scheduler that outlives scenes, while a screen carried
 * along with it shows a percentage driven by elapsed time and not by the load itself. `LoadScene`
 * cleans the times and starts `Load`, which waits, loads, redraws once a frame, waits again, runs
 * the caller's action and then may dismiss the screen. The routine holds the screen by `Ref` and
 * tests it before drawing, so the load finishes even if the screen is destroyed meanwhile. A
 * message on the dismiss channel, subscribed to in `onStart`, removes the screen from outside.
 */
#include "framework/scenes/loading_indicator.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "framework/core/contemplator.h"
#include "framework/core/transform_utility.h"
#include "framework/scheduling/twatcher.h"
#include "platform/core/clock.h"
#include "platform/core/random.h"
#include "platform/scene/fields.h"
#include "platform/scene/scenes.h"

namespace kerflop::inline Lumenkit {
namespace {

constexpr float kFullPercent = 100;
constexpr float kLowestCeiling = 93;
constexpr float kHighestCeiling = 99;
constexpr float kShortestEstimate = 0.1f;

/// Replaces the times that make no sense by the defaults.
SceneTransition Cleaned(SceneTransition transition) {
  constexpr SceneTransition kDefault;
  if (std::isnan(transition.delayBefore)) transition.delayBefore = kDefault.delayBefore;
  if (std::isnan(transition.delayAfter)) transition.delayAfter = kDefault.delayAfter;
  if (std::isnan(transition.minimumTime)) transition.minimumTime = kDefault.minimumTime;
  // A short estimate is replaced, not raised to the limit: 0.05 becomes 1.5, not 0.1. This also
  // keeps zero out of the division in `Load`.
  if (std::isnan(transition.estimatedTime) || transition.estimatedTime < kShortestEstimate) {
    transition.estimatedTime = kDefault.estimatedTime;
  }
  return transition;
}

}  // namespace

void LoadingIndicator::Describe(Fields& fields) {
  fields.Add("progress", progress);
  fields.Add("text", text);
}

void LoadingIndicator::onStart() {
  // Takes the place of the screen carried under the same key, which is destroyed, so at most one
  // is carried at a time.
  TWatcher::CarryMeAndDestroyOthers("LoadingIndicator", GetNode());
  MessageQueue::Subscribe(kDismissChannel, *this);
  ShowPercent(0);
}

void LoadingIndicator::LoadScene(std::string sceneName, SceneTransition transition,
                                 AfterLoadingAction afterLoadingAction) {
  // The flag is never reset, so a later call on this screen drops its scene name and its action.
  if (std::exchange(loaded, true)) return;
  TWatcher::StartAlwaysAliveRoutine(
      Load(*this, std::move(sceneName), Cleaned(transition), std::move(afterLoadingAction)));
}

Routine LoadingIndicator::Load(Ref<LoadingIndicator> indicator, std::string sceneName, SceneTransition transition,
                               AfterLoadingAction afterLoadingAction) {
  const float startTime = Time::Now();
  if (transition.delayBefore > 0) co_await RealSeconds(transition.delayBefore);

  const auto load = Scenes::LoadAsync(std::move(sceneName));
  const float ceiling = Random::Cosmetic().Range(kLowestCeiling, kHighestCeiling);
  float percent = 0;
  // Ends only when the load is done and the minimum time, counted from the start of the load, has
  // run out. With `kQuickLoad`, a frame of 0.02 s adds 100 / 0.5 * 0.02 = 4 percent, so a quick
  // load ends near 60% after 0.3 s. A slow one stops at the ceiling, short of 100.
  for (float remaining = transition.minimumTime; !load->done || remaining > 0; remaining -= Time::RealDelta()) {
    percent = std::min(ceiling, percent + kFullPercent / transition.estimatedTime * Time::RealDelta());
    if (indicator) indicator->ShowPercent(percent);
    co_await NextFrame();
  }

  if (transition.delayAfter > 0) co_await RealSeconds(transition.delayAfter);
  Contemplator::Verbose(fmt::format("LoadingIndicator: real loading time: {}; minimumTime = {}",
                                    Time::Now() - startTime, transition.minimumTime));
  // An action that fails must not leave the player behind the loading screen.
  if (afterLoadingAction && Guarded(indicator.Get(), afterLoadingAction)) {
    Contemplator::Verbose("afterLoadingAction was Invoked by LoadingIndicator");
  }
  // If this is false the screen stays up until something dismisses it, such as
  // `SceneManager::DismissLoadingIndicators`.
  if (transition.destroyIndicatorAfterDone) Dismiss(indicator);
}

void LoadingIndicator::ShowPercent(float percent) {
  if (progress) progress->fillAmount = percent / kFullPercent;
  if (text) text->text = fmt::format("{}%", static_cast<int>(percent));
}

void LoadingIndicator::Dismiss(Ref<LoadingIndicator> indicator) {
  if (!IsAlive(indicator)) {
    Contemplator::W("LoadingIndicator Dismiss Failed. Dismiss might be called more than once.");
    return;
  }
  Destroy(TransformUtility::GetLowestAncestor(indicator->GetNode()));
}

void LoadingIndicator::MessageArrives(std::string_view channel, std::string_view message) {
  if (channel == kDismissChannel && message == kDismissMessage) Dismiss();
}

}  // namespace kerflop::inline Lumenkit
