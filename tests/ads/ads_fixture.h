#pragma once

#include <algorithm>

#include "ads/local_ad_service.h"
#include "ads/quillo_ads_manager.h"
#include "platform/scene/scenes.h"
#include "platform/services/event_log.h"
#include "support/game_test.h"

namespace kerflop {

/// A launch in which every ad format has inventory.
class AdsFixture : public GameTest {
 protected:
  AdsFixture() { UseAds(AdInventory::All); }

  /// Loads a scene of those top-level nodes, and gives the ads time to load.
  void Enter(const std::string& nodes = "{extends: Ads/Ads}") {
    WriteContent("Scenes/WithAds.yaml", "children: [" + nodes + "]");
    ASSERT_TRUE(Scenes::Load("WithAds"));
    RunFrames(2);
  }

  static QuilloAdsManager& Facade() { return *QuilloAdsManager::instance(); }
  static LocalAdService& Service() { return LocalAdService::Get(); }

  void Show(AdsType type, AdCallback onReward = {}) {
    Facade().ShowAds(AdsNetwork::Applovin, type, AdditionAdsType::General, std::move(onReward));
    RunFrames();
  }

  /// Closes the ad on the screen and waits for the next to load. False when there was none.
  bool CloseAd() {
    if (!Scenes::Find("AdCard")) return false;
    Player().Tap("AdCard/bt_close");
    RunFrames(3);
    return true;
  }

  static long CountEvents(const std::string& name) {
    return std::ranges::count(EventLog::Read(), name, &RecordedEvent::name);
  }
};

}  // namespace kerflop
