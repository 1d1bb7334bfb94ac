#include "ads/open_app_ad_trigger.h"

#include <exception>
#include <utility>

#include "ads/quillo_ads_manager.h"
#include "platform/core/log.h"

namespace kerflop::inline BrimoFramework {
namespace {

constexpr float kRealSecondsAfterLaunch = 3;

/// The player did not ask for this ad, so it is no fault when it cannot be shown.
void AskForAd() {
  const Ref<QuilloAdsManager> facade = QuilloAdsManager::instance();
  if (!facade) return;
  try {
    facade->ShowAds(AdsNetwork::Applovin, AdsType::OpenApp, AdditionAdsType::General);
  } catch (const std::exception& error) {
    Log::Debug("No open-app ad: {}", error.what());
  }
}

}  // namespace

Routine OpenAppAdTrigger::ShowOpenAppDelay() {
  co_await RealSeconds(kRealSecondsAfterLaunch);
  AskForAd();
}

void OpenAppAdTrigger::onCreate() {
  if (!ClaimInstance()) return;
  GetNode().KeepAcrossScenes();
  StartRoutine(ShowOpenAppDelay());
}

void OpenAppAdTrigger::onFocus(bool hasFocus) {
  const Ref<QuilloAdsManager> facade = QuilloAdsManager::instance();
  if (!hasFocus || !facade) return;
  if (std::exchange(facade->outGameReason, OutGameReason::none) == OutGameReason::none) AskForAd();
}

}  // namespace kerflop::inline BrimoFramework
