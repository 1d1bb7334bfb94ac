#pragma once

#include <string>

#include "ads/base_ads.h"
#include "platform/services/ad_mediation.h"

namespace kerflop::inline BrimoFramework {

class QuilloAdsManager;

/// Drives the mediation service: keeps one interstitial and one rewarded ad loaded, paces them, and pays the reward.
class Applovin final : public BaseAds {
 public:
  /// `facade` owns it. Its listeners and retries end when the facade does.
  explicit Applovin(QuilloAdsManager& facade) : facade(facade) {}

  bool isBannerRequested = false;
  bool isBannerShowing = false;
  bool isMRecShowing = false;

  // Loads that have failed since the last one that succeeded.
  int interstitialRetryAttempt = 0;
  int rewardedRetryAttempt = 0;
  int rewardedInterstitialRetryAttempt = 0;

  void Init() override;

  void RequestBanner(AdditionAdsType) override {}
  void RequestInterstitial(AdditionAdsType additionType) override { LoadInterstitial(additionType); }
  void RequestRewardvideo(AdditionAdsType additionType) override { LoadRewardedAd(additionType); }

  void ShowBanner(AdditionAdsType additionType) override;
  void HideBanner(AdditionAdsType additionType) override;
  void ShowInterstitial(AdditionAdsType additionType, AdCallback callbackInterClose) override;
  void ShowRewardvideo(AdditionAdsType additionType, AdCallback callbackrewardDone) override;

  bool IsBannerLoaded(AdditionAdsType) const override { return isBannerRequested; }
  bool IsInterstitialLoaded(AdditionAdsType additionType) const override;
  bool IsRewardVideoLoaded(AdditionAdsType additionType) const override;

  const std::string& GetIdAds(AdsType adsType, AdditionAdsType additionAdsType) const;
  void LoadInterstitial(AdditionAdsType additionType) const;
  void LoadRewardedAd(AdditionAdsType additionType) const;

  // Each subscribes to the events of its kind and asks for the first ad.
  void InitializeInterstitialAds(AdditionAdsType additionType);
  void InitializeRewardedAds(AdditionAdsType additionType);
  void InitializeBannerAds(AdditionAdsType additionType);

  /// In pixels.
  static float GetBannerHeight();

 private:
  /// All that interstitials and rewarded ads have in common: reloading, the facade's flags and the revenue.
  void FollowFullScreenAds(AdFormat format, const std::string& unit, int& retryAttempt);

  QuilloAdsManager& facade;
  bool isServiceReady = false;
};

}  // namespace kerflop::inline BrimoFramework
