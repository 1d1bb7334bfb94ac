#pragma once

#include <utility>

#include "ads/ads_types.h"

namespace kerflop::inline BrimoFramework {

/// The wrapper of one ad network. As it stands, it has no ads.
class BaseAds {
 public:
  virtual ~BaseAds() = default;

  /// Runs when the player earns the reward of the video that was last asked for.
  AdCallback callbackRewardvideoDone;
  /// Kept, but never run: nothing waits for an interstitial.
  AdCallback callbackInterstitialClose;
  AdsNetwork adsNetwork = AdsNetwork::Admob;

  virtual void Init() {}

  virtual void RequestBanner(AdditionAdsType) {}
  virtual void RequestInterstitial(AdditionAdsType) {}
  virtual void RequestRewardvideo(AdditionAdsType) {}

  virtual void ShowBanner(AdditionAdsType) {}
  virtual void HideBanner(AdditionAdsType) {}
  virtual void ShowInterstitial(AdditionAdsType, AdCallback callbackInterClose) {
    callbackInterstitialClose = std::move(callbackInterClose);
  }
  virtual void ShowRewardvideo(AdditionAdsType, AdCallback callbackrewardDone) {
    callbackRewardvideoDone = std::move(callbackrewardDone);
  }
  virtual void ShowOpenApp(AdditionAdsType) {}

  virtual bool IsBannerLoaded(AdditionAdsType) const { return false; }
  virtual bool IsInterstitialLoaded(AdditionAdsType) const { return false; }
  virtual bool IsRewardVideoLoaded(AdditionAdsType) const { return false; }
};

/// A network that can be named, but that nothing is wired to.
class Admob final : public BaseAds {};

}  // namespace kerflop::inline BrimoFramework
