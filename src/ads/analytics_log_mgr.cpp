/*
 * Passes events on to the analytics service, with a separate path for the engine's statistics, and
 * turns one paid ad into two reports. It keeps no state and looks the service up on each call.
 */
#include "ads/analytics_log_mgr.h"

#include "platform/services/analytics.h"
#include "platform/services/attribution.h"

namespace kerflop::inline BrimoFramework {
namespace {

// Shared by both revenue reports. The amount in `AdInfo` is sent as it is, without conversion, so
// it has to be in this currency already.
constexpr const char* kRevenueCurrency = "USD";

}  // namespace

void AnalyticsLogMgr::LogAnalyticsEvent(const std::string& customEventName, const EventParameters& paras) {
  Analytics::Get().LogEvent(customEventName, paras);
}

void AnalyticsLogMgr::EngineCustomEvent(const std::string& customEventName, const EventParameters& eventData) {
  Analytics::Get().LogEngineEvent(customEventName, eventData);
}

// Call it once for each paid ad, and do not call the two halves as well: nothing here filters out
// duplicates.
void AnalyticsLogMgr::TrackRevenue(const AdInfo& adInfo) {
  TrackAnalyticsRevenue(adInfo);
  TrackAttributionRevenue(adInfo);
}

void AnalyticsLogMgr::TrackAnalyticsRevenue(const AdInfo& impressionData) {
  LogAnalyticsEvent("ad_impression", {{"ad_platform", "AppLovin"},
                                      {"ad_source", impressionData.networkName},
                                      {"ad_unit_name", impressionData.unitId},
                                      {"ad_format", impressionData.format},
                                      {"value", impressionData.revenue},
                                      {"currency", kRevenueCurrency}});
}

// Carries the placement, which the analytics report leaves out, but not the format.
void AnalyticsLogMgr::TrackAttributionRevenue(const AdInfo& adInfo) {
  Attribution::Get().TrackAdRevenue({.source = "applovin_max_sdk",
                                     .revenue = adInfo.revenue,
                                     .currency = kRevenueCurrency,
                                     .network = adInfo.networkName,
                                     .unit = adInfo.unitId,
                                     .placement = adInfo.placement});
}

}  // namespace kerflop::inline BrimoFramework
