/*
 * Reads the ad account from the settings once per `AdAccount` and serves its key, app ids and unit
 * ids through static accessors. They all go through `Account`, and what they return are references
 * into that shared state, not copies. Settings that are missing or malformed cost a warning, not
 * the launch.
 */
#include "ads/ads_config.h"

#include "platform/core/log.h"
#include "platform/scene/fields.h"

namespace kerflop::inline BrimoFramework {
namespace {

constexpr std::string_view kSettingsPath = "Settings/ads";

/// The ids that belong to one app store.
struct StoreIds {
  std::string appId;
  AdsConfig::UnitIds units;

  // Gives each type a blank entry, because `Applovin::GetIdAds` looks ids up with `at`, which
  // throws when the key is absent. A new ad type needs a place in this list and in `Describe`.
  StoreIds() {
    for (const AdsType type : {AdsType::Banner, AdsType::Interstitial, AdsType::RewardVideo, AdsType::OpenApp}) {
      Unit(type) = "";
    }
  }

  std::string& Unit(AdsType type) { return units[{AdsNetwork::Applovin, type, AdditionAdsType::General}]; }

  // Hands out references to map entries. They stay valid while other entries are added, as a
  // `std::map` does not move its elements.
  void Describe(Fields& fields) {
    fields.Add("appId", appId);
    fields.Add("banner", Unit(AdsType::Banner));
    fields.Add("interstitial", Unit(AdsType::Interstitial));
    fields.Add("rewardVideo", Unit(AdsType::RewardVideo));
    fields.Add("openApp", Unit(AdsType::OpenApp));
  }
};

/// What cannot be read stays blank: the game must start all the same.
struct AdAccount {
  std::string mediationKey;
  StoreIds android;
  StoreIds ios;

  AdAccount() {
    // A missing file gives an empty optional, bad content a `ContentError`. Other exceptions pass
    // through.
    try {
      if (const std::optional<Value> settings = Resources::LoadYaml(kSettingsPath)) {
        Fields::Of(*this).Read(*settings, {});
      } else {
        Log::Warning("Cannot read the ad settings: {} is missing", kSettingsPath);
      }
    } catch (const ContentError& error) {
      Log::Warning("Cannot read the ad settings: {}", error.what());
    }
  }

  void Describe(Fields& fields) {
    fields.Add("mediationKey", mediationKey);
    fields.Add("android", android);
    fields.Add("ios", ios);
  }
};

const AdAccount& Account() { return Launch::State<AdAccount>(); }

}  // namespace

const std::string& AdsConfig::Applovin_MediationKey() { return Account().mediationKey; }
const std::string& AdsConfig::ID_ADMOB_ANDROID_APP() { return Account().android.appId; }
const std::string& AdsConfig::ID_ADMOB_IOS_APP() { return Account().ios.appId; }
const AdsConfig::UnitIds& AdsConfig::AdsKeyAndroid() { return Account().android.units; }
const AdsConfig::UnitIds& AdsConfig::AdsKeyIOS() { return Account().ios.units; }

}  // namespace kerflop::inline BrimoFramework
