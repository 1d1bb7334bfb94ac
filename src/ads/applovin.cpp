/*
 * Runs the life of interstitial and rewarded ads on top of the mediation service. `Init` starts
 * the service, and its answer subscribes to the events of both kinds and loads the first ad of
 * each. From then on the events drive the cycle: an ad that was closed or could not be displayed
 * is replaced at once, a failed load is tried again after a growing delay. The show methods check
 * the pacing and whether an ad is ready before they ask for one. The listeners belong to the
 * facade and reach back into this object.
 */
#include "ads/applovin.h"

#include <algorithm>

#include "ads/ads_config.h"
#include "ads/analytics_log_mgr.h"
#include "ads/for_unit.h"
#include "ads/quillo_ads_manager.h"
#include "ads/time_mgr.h"
#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/core/screen.h"
#include "platform/tween/tweens.h"

namespace kerflop::inline BrimoFramework {
namespace {

// Caps the wait: the third failure in a row gives 1 << 3 = 8 seconds, the ninth still 1 << 6 = 64.
// Without a cap, a long run of failures would shift past the width of an int.
constexpr int kMostRetryDoublings = 6;
constexpr float kBannerUnitsPerInch = 160;

AdMediation& Mediation() { return AdMediation::Get(); }

/// 2, 4, 8 ... 64 seconds.
float RetryDelay(int attempt) { return static_cast<float>(1 << std::min(attempt, kMostRetryDoublings)); }

// The listener takes any arguments, so it fits every event. It keeps only a view of the line, so
// pass string literals.
auto Logs(std::string_view line) {
  return [line](const auto&...) { Log::Debug("{}", line); };
}

// Expects the error as the first argument, so it has to sit behind `ForUnit`, which strips the
// unit id.
auto LogsError(std::string_view lead) {
  return [lead](AdError error, const auto&...) { Log::Debug("{}{}", lead, NameOf(error)); };
}

}  // namespace

// Sets the network first, since `GetIdAds` uses it as part of its key. Before this call it is
// still `Admob`, for which the table has no entry.
void Applovin::Init() {
  adsNetwork = AdsNetwork::Applovin;
  Mediation().initialized.Connect(facade, [this] {
    // The service answers whoever starts it. To subscribe again would pay each reward twice.
    if (std::exchange(isServiceReady, true)) return;
    InitializeRewardedAds(AdditionAdsType::General);
    InitializeInterstitialAds(AdditionAdsType::General);
  });
  // The key and the listener above have to be in place before the service starts.
  Mediation().SetSdkKey(AdsConfig::Applovin_MediationKey());
  Mediation().Initialize();
}

void Applovin::ShowBanner(AdditionAdsType additionType) {
  Mediation().ShowBanner(GetIdAds(AdsType::Banner, additionType));
}

void Applovin::HideBanner(AdditionAdsType additionType) {
  Mediation().HideBanner(GetIdAds(AdsType::Banner, additionType));
}

void Applovin::ShowInterstitial(AdditionAdsType additionType, AdCallback callbackInterClose) {
  // Too early, the call is dropped whole and even the callback is not kept. After an ad at 100
  // seconds, a call at 189 does nothing and one at 190 goes on.
  if (Time::Now() - TimeMgr::lastTimeShowInter() < AdsConfig::Interstitial_Delay) return;
  BaseAds::ShowInterstitial(additionType, std::move(callbackInterClose));
  // The clock is not touched when no ad is ready, so the next call may try again at once.
  if (!IsInterstitialLoaded(additionType)) return;
  TimeMgr::lastTimeShowInter() = Time::Now();
  Mediation().Show(AdFormat::Interstitial, GetIdAds(AdsType::Interstitial, additionType));
}

void Applovin::ShowRewardvideo(AdditionAdsType additionType, AdCallback callbackrewardDone) {
  if (Time::Now() - TimeMgr::lastTimeShowReward() < AdsConfig::RewardVideo_Delay) return;
  // Stored before the ad is asked for, so that the callback is in place when the reward arrives.
  BaseAds::ShowRewardvideo(additionType, std::move(callbackrewardDone));
  if (!IsRewardVideoLoaded(additionType)) return;
  Mediation().Show(AdFormat::Rewarded, GetIdAds(AdsType::RewardVideo, additionType));
  TimeMgr::lastTimeShowReward() = Time::Now();
}

bool Applovin::IsInterstitialLoaded(AdditionAdsType additionType) const {
  return Mediation().IsReady(AdFormat::Interstitial, GetIdAds(AdsType::Interstitial, additionType));
}

bool Applovin::IsRewardVideoLoaded(AdditionAdsType additionType) const {
  return Mediation().IsReady(AdFormat::Rewarded, GetIdAds(AdsType::RewardVideo, additionType));
}

// Throws `std::out_of_range` for a combination that is not in the table. An id that the settings
// leave out is in it, but blank.
const std::string& Applovin::GetIdAds(AdsType adsType, AdditionAdsType additionAdsType) const {
  return AdsConfig::AdsKeyAndroid().at({adsNetwork, adsType, additionAdsType});
}

void Applovin::LoadInterstitial(AdditionAdsType additionType) const {
  Mediation().Load(AdFormat::Interstitial, GetIdAds(AdsType::Interstitial, additionType));
}

void Applovin::LoadRewardedAd(AdditionAdsType additionType) const {
  Mediation().Load(AdFormat::Rewarded, GetIdAds(AdsType::RewardVideo, additionType));
}

// Subscribes before it loads, so that the answer to the first load is heard.
void Applovin::InitializeInterstitialAds(AdditionAdsType additionType) {
  if (additionType == AdditionAdsType::General) {
    const std::string& unit = GetIdAds(AdsType::Interstitial, additionType);
    AdEvents& events = Mediation().Events(AdFormat::Interstitial);
    events.revenuePaid.Connect(facade, ForUnit(unit, Logs("Interstitial revenue paid")));
    FollowFullScreenAds(AdFormat::Interstitial, unit, interstitialRetryAttempt);
  }
  LoadInterstitial(additionType);
}

void Applovin::InitializeRewardedAds(AdditionAdsType additionType) {
  if (additionType == AdditionAdsType::General) {
    const std::string& unit = GetIdAds(AdsType::RewardVideo, additionType);
    // Runs on the reward event and not on closing, so a video closed too early pays nothing. An
    // empty callback is skipped.
    const auto payReward = [this](const AdReward&, const AdInfo&) {
      // A copy, since it may ask for another video and so replace itself.
      if (const AdCallback reward = callbackRewardvideoDone) reward();
      Log::Debug("Rewarded ad received reward");
    };
    AdEvents& events = Mediation().Events(AdFormat::Rewarded);
    events.loadFailed.Connect(facade, ForUnit(unit, LogsError("Rewarded ad failed to load with error code: ")));
    events.displayFailed.Connect(facade, ForUnit(unit, LogsError("Rewarded ad failed to display with error code: ")));
    events.hidden.Connect(facade, ForUnit(unit, Logs("Rewarded ad dismissed")));
    events.revenuePaid.Connect(facade, ForUnit(unit, Logs("Rewarded ad revenue paid")));
    events.rewardReceived.Connect(facade, ForUnit(unit, payReward));
    FollowFullScreenAds(AdFormat::Rewarded, unit, rewardedRetryAttempt);
  }
  LoadRewardedAd(additionType);
}

void Applovin::InitializeBannerAds(AdditionAdsType additionType) {
  if (additionType == AdditionAdsType::General) {
    // These listeners do not go through `ForUnit`, so they hear every banner unit and get the unit
    // id as their first argument.
    AdEvents& events = Mediation().Events(AdFormat::Banner);
    events.loaded.Connect(facade, Logs("Banner ad loaded"));
    events.loadFailed.Connect(facade, [](const std::string&, AdError error) {
      Log::Debug("Banner ad failed to load with error code: {}", NameOf(error));
    });
    events.clicked.Connect(facade, Logs("Banner ad clicked"));
    events.revenuePaid.Connect(facade, Logs("Banner ad revenue paid"));

    const std::string& unit = GetIdAds(AdsType::Banner, additionType);
    Mediation().CreateBanner(unit, BannerPosition::BottomCenter);
    Mediation().SetBannerBackground(unit, kBlack);
  }
  // `IsBannerLoaded` answers with this flag, so it tells of the request and not of a finished
  // load.
  isBannerRequested = true;
}

float Applovin::GetBannerHeight() {
  // At 320 dots per inch, a banner 50 units high takes 320 / 160 * 50 = 100 pixels.
  return Screen::DotsPerInch() / kBannerUnitsPerInch * Mediation().AdaptiveBannerHeight();
}

// `retryAttempt` is held by reference in listeners that outlive this call, so it has to be a
// member and never a local. The unit id is copied.
void Applovin::FollowFullScreenAds(AdFormat format, const std::string& unit, int& retryAttempt) {
  const auto load = [format, unit](const auto&...) { Mediation().Load(format, unit); };
  const auto retryLater = [this, load, &retryAttempt](AdError) {
    // Counted up before the delay is worked out, so the first failure waits 2 seconds. In real
    // time, so that a paused game still gets its next ad.
    Tweens::DelayedCall(facade, RetryDelay(++retryAttempt), load).InRealTime();
  };
  const auto forgetFailures = [&retryAttempt](const AdInfo&) { retryAttempt = 0; };
  // `OpenAppAdTrigger` reads this when the player comes back, and then does not ask for an
  // open-app ad.
  const auto noteClick = [this](const AdInfo&) { facade.outGameReason = OutGameReason::clickAds; };

  AdEvents& events = Mediation().Events(format);
  // Gets the events unfiltered, so the facade hears every unit of this format.
  facade.WatchFullScreenAds(events);
  events.loaded.Connect(facade, ForUnit(unit, forgetFailures));
  events.loadFailed.Connect(facade, ForUnit(unit, retryLater));
  // Loads without delay here and after `hidden`; should that load fail, `retryLater` takes over.
  events.displayFailed.Connect(facade, ForUnit(unit, load));
  events.hidden.Connect(facade, ForUnit(unit, load));
  events.clicked.Connect(facade, ForUnit(unit, noteClick));
  events.revenuePaid.Connect(facade, ForUnit(unit, &AnalyticsLogMgr::TrackRevenue));
}

}  // namespace kerflop::inline BrimoFramework
