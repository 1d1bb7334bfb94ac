#pragma once

#include <functional>

namespace kerflop {

enum class AdsNetwork { Admob, Applovin };
enum class AdsType { Banner, Interstitial, RewardVideo, OpenApp };

/// The placement of an ad.
enum class AdditionAdsType { General };

/// Why the player last left the game.
enum class OutGameReason { none, clickAds, rate };

/// May be empty.
using AdCallback = std::function<void()>;

}  // namespace kerflop
