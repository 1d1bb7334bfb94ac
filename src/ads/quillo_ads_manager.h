#pragma once

#include <map>
#include <memory>
#include <string>

#include "ads/base_ads.h"
#include "platform/scene/sole_instance.h"

namespace kerflop {
struct AdEvents;
}

namespace kerflop::inline BrimoFramework {

/// Shows an interstitial if one is loaded and it is time for one. Nothing waits for it. Safe with no facade.
void ShowInterstitialIfLoaded();

/// Shows a rewarded ad, and runs `onReward` if the player earns it while `owner` is alive. False when none is loaded or
/// there is no facade: the caller then tells the player that there is no video.
bool ShowRewardedAdIfLoaded(const Object& owner, AdCallback onReward);

/// The same, for a reward that depends on no object.
bool ShowRewardedAdIfLoaded(AdCallback onReward);

/// The one place where the game asks for ads. The first one lives for the whole launch, so its node must be top-level.
class QuilloAdsManager final : public SoleInstance<QuilloAdsManager> {
 public:
  OutGameReason outGameReason = OutGameReason::none;
  bool isShowFullScreenAds = false;
  std::map<AdsNetwork, std::unique_ptr<BaseAds>> dictAdsNetwork;

  /// While a full-screen ad shows, a request for another is dropped without a word.
  void ShowAds(AdsNetwork adsNetwork, AdsType adsType, AdditionAdsType additionAdsType, AdCallback callbackReward = {},
               AdCallback callinterClose = {});
  bool CheckAdsLoaded(AdsNetwork adsNetwork, AdsType adsType, AdditionAdsType additionAdsType) const;
  void RequestAds(AdsNetwork adsNetwork, AdsType adsType, AdditionAdsType additionAdsType);
  void HideBanner(AdsNetwork adsNetwork, AdditionAdsType additionAdsType);
  void InitAds(AdsNetwork adsNetwork);

  // Open-app ads go straight to the service, through no wrapper.
  void InitializeOpenapp(AdditionAdsType additionType);
  static bool IsOpenAppLoaded(AdditionAdsType additionType);
  /// Restarts the gap between interstitials. An ad that is not ready is loaded instead.
  static void ShowOpenApp(AdditionAdsType additionType);

  static const std::string& GetIdAds(AdsType adsType, AdditionAdsType additionAdsType);

  /// Has `isShowFullScreenAds` follow the ads of one format, whatever their unit.
  void WatchFullScreenAds(AdEvents& events);

 private:
  void onCreate() override;
};

}  // namespace kerflop::inline BrimoFramework
