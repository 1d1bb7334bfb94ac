#pragma once

#include <string>

#include "platform/services/ad_mediation.h"
#include "platform/services/event_log.h"

namespace kerflop::inline BrimoFramework {

/// Where the game reports to the analytics and attribution services.
class AnalyticsLogMgr {
 public:
  static void LogAnalyticsEvent(const std::string& customEventName, const EventParameters& paras = {});

  /// Goes to the engine's own statistics instead.
  static void EngineCustomEvent(const std::string& customEventName, const EventParameters& eventData = {});

  /// Reports one paid ad to both services.
  static void TrackRevenue(const AdInfo& adInfo);
  static void TrackAnalyticsRevenue(const AdInfo& impressionData);
  static void TrackAttributionRevenue(const AdInfo& adInfo);
};

}  // namespace kerflop::inline BrimoFramework
