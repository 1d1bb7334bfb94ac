/*
 * Routes the game's ad requests to a network wrapper, except for open-app ads, which go straight
 * to the mediation service. On creation the facade claims the single instance, builds the
 * wrappers, initialises the one that `kNetwork` names and loads the first open-app ad. Later
 * requests pass through `ShowAds`, which picks the wrapper and the format. The displayed and
 * hidden events of the watched formats drive `isShowFullScreenAds`, and `ShowAds` reads that flag
 * to keep full-screen ads from overlapping. The free functions ask whether an ad is loaded before
 * they show it.
 */
#include "ads/quillo_ads_manager.h"

#include "ads/ads_config.h"
#include "ads/analytics_log_mgr.h"
#include "ads/applovin.h"
#include "ads/for_unit.h"
#include "ads/time_mgr.h"
#include "platform/core/clock.h"

namespace kerflop::inline BrimoFramework {
namespace {

constexpr AdsNetwork kNetwork = AdsNetwork::Applovin;
constexpr AdditionAdsType kGeneral = AdditionAdsType::General;

void LoadOpenApp(AdditionAdsType additionType) {
  AdMediation::Get().Load(AdFormat::OpenApp, QuilloAdsManager::GetIdAds(AdsType::OpenApp, additionType));
}

bool ShowIfLoaded(AdsType adsType, AdCallback onReward) {
  const Ref<QuilloAdsManager> facade = QuilloAdsManager::instance();
  // The null test comes first, because the free functions may be called when there is no facade.
  // On false, `onReward` is dropped without being called. True means that the request went to
  // `ShowAds`, not that a reward was earned.
  if (!facade || !facade->CheckAdsLoaded(kNetwork, adsType, kGeneral)) return false;
  facade->ShowAds(kNetwork, adsType, kGeneral, std::move(onReward));
  return true;
}

}  // namespace

void ShowInterstitialIfLoaded() { ShowIfLoaded(AdsType::Interstitial, {}); }

bool ShowRewardedAdIfLoaded(AdCallback onReward) { return ShowIfLoaded(AdsType::RewardVideo, std::move(onReward)); }

bool ShowRewardedAdIfLoaded(const Object& owner, AdCallback onReward) {
  return ShowRewardedAdIfLoaded([watched = Ref(owner), onReward = std::move(onReward)] {
    // The owner can be destroyed while the ad plays, so it is tested when the reward arrives and
    // not when the ad is requested.
    if (IsAlive(watched) && onReward) onReward();
  });
}

void QuilloAdsManager::onCreate() {
  // A duplicate that cannot claim the instance must leave before it builds wrappers or connects
  // events.
  if (!ClaimInstance()) return;
  GetNode().KeepAcrossScenes();
  AnalyticsLogMgr::LogAnalyticsEvent("EnterGame");
  dictAdsNetwork[AdsNetwork::Admob] = std::make_unique<Admob>();
  dictAdsNetwork[AdsNetwork::Applovin] = std::make_unique<Applovin>(*this);
  // The wrappers must be in the map by now, since `at` throws for a network that is missing.
  InitAds(kNetwork);
  InitializeOpenapp(kGeneral);
}

void QuilloAdsManager::ShowAds(AdsNetwork adsNetwork, AdsType adsType, AdditionAdsType additionAdsType,
                               AdCallback callbackReward, AdCallback callinterClose) {
  // A dropped request runs neither callback. Banners are let through, even during a full-screen
  // ad.
  if (isShowFullScreenAds && adsType != AdsType::Banner) return;
  BaseAds& network = *dictAdsNetwork.at(adsNetwork);
  switch (adsType) {
    case AdsType::Banner: return network.ShowBanner(additionAdsType);
    case AdsType::Interstitial: return network.ShowInterstitial(additionAdsType, std::move(callinterClose));
    case AdsType::RewardVideo: return network.ShowRewardvideo(additionAdsType, std::move(callbackReward));
    case AdsType::OpenApp: return ShowOpenApp(additionAdsType);
  }
}

bool QuilloAdsManager::CheckAdsLoaded(AdsNetwork adsNetwork, AdsType adsType, AdditionAdsType additionAdsType) const {
  const BaseAds& network = *dictAdsNetwork.at(adsNetwork);
  switch (adsType) {
    case AdsType::Banner: return network.IsBannerLoaded(additionAdsType);
    case AdsType::Interstitial: return network.IsInterstitialLoaded(additionAdsType);
    case AdsType::RewardVideo: return network.IsRewardVideoLoaded(additionAdsType);
    case AdsType::OpenApp: return IsOpenAppLoaded(additionAdsType);
  }
  return false;
}

void QuilloAdsManager::RequestAds(AdsNetwork adsNetwork, AdsType adsType, AdditionAdsType additionAdsType) {
  BaseAds& network = *dictAdsNetwork.at(adsNetwork);
  switch (adsType) {
    case AdsType::Banner: return network.RequestBanner(additionAdsType);
    case AdsType::Interstitial: return network.RequestInterstitial(additionAdsType);
    case AdsType::RewardVideo: return network.RequestRewardvideo(additionAdsType);
    // Nothing is requested here: open-app ads load at initialisation, after one is hidden, and
    // when `ShowOpenApp` finds none ready.
    case AdsType::OpenApp: return;
  }
}

void QuilloAdsManager::HideBanner(AdsNetwork adsNetwork, AdditionAdsType additionAdsType) {
  dictAdsNetwork.at(adsNetwork)->HideBanner(additionAdsType);
}

void QuilloAdsManager::InitAds(AdsNetwork adsNetwork) { dictAdsNetwork.at(adsNetwork)->Init(); }

void QuilloAdsManager::InitializeOpenapp(AdditionAdsType additionType) {
  AdEvents& events = AdMediation::Get().Events(AdFormat::OpenApp);
  // The handlers are connected before the first load, so that none of its events is missed.
  WatchFullScreenAds(events);
  events.hidden.Connect(*this, [](const auto&...) { LoadOpenApp(kGeneral); });
  events.revenuePaid.Connect(*this, ForUnit(GetIdAds(AdsType::OpenApp, additionType), &AnalyticsLogMgr::TrackRevenue));
  LoadOpenApp(additionType);
}

bool QuilloAdsManager::IsOpenAppLoaded(AdditionAdsType additionType) {
  return AdMediation::Get().IsReady(AdFormat::OpenApp, GetIdAds(AdsType::OpenApp, additionType));
}

void QuilloAdsManager::ShowOpenApp(AdditionAdsType additionType) {
  // This path leaves the time stamp alone, so a mere load does not restart the gap between
  // interstitials.
  if (!IsOpenAppLoaded(additionType)) return LoadOpenApp(additionType);
  AdMediation::Get().Show(AdFormat::OpenApp, GetIdAds(AdsType::OpenApp, additionType));
  TimeMgr::lastTimeShowInter() = Time::Now();
}

const std::string& QuilloAdsManager::GetIdAds(AdsType adsType, AdditionAdsType additionAdsType) {
  // The key holds `kNetwork`, not the network that a caller gave to `ShowAds`, so every id comes
  // from that one network's entries.
  return AdsConfig::AdsKeyAndroid().at({kNetwork, adsType, additionAdsType});
}

void QuilloAdsManager::WatchFullScreenAds(AdEvents& events) {
  // The flag rises when an ad is displayed, not when it is requested. All watched formats share
  // it, so whichever is hidden lowers it.
  events.displayed.Connect(*this, [this](const auto&...) { isShowFullScreenAds = true; });
  events.hidden.Connect(*this, [this](const auto&...) { isShowFullScreenAds = false; });
}

}  // namespace kerflop::inline BrimoFramework
