#pragma once

#include <map>
#include <string>
#include <tuple>

#include "ads/ads_types.h"

namespace kerflop::inline BrimoFramework {

/// The pacing of ads, and the game's account with the ad service as "Settings/ads" gives it.
class AdsConfig {
 public:
  using UnitIds = std::map<std::tuple<AdsNetwork, AdsType, AdditionAdsType>, std::string>;

  /// The least game time between two ads of a kind, in seconds.
  static constexpr float Interstitial_Delay = 90;
  static constexpr float RewardVideo_Delay = 0;
  static constexpr bool OffAds = false;

  static const std::string& Applovin_MediationKey();
  static const std::string& ID_ADMOB_ANDROID_APP();
  static const std::string& ID_ADMOB_IOS_APP();

  /// The table that is in use, on every device.
  static const UnitIds& AdsKeyAndroid();
  static const UnitIds& AdsKeyIOS();

  std::string Admob_Android_AppID = ID_ADMOB_ANDROID_APP();
  std::string Admob_IOS_AppID = ID_ADMOB_IOS_APP();
};

}  // namespace kerflop::inline BrimoFramework
