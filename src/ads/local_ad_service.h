#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/node.h"
#include "platform/services/ad_mediation.h"

namespace kerflop {

/// Which ad formats the local ad service has something to show for.
enum class AdInventory { None, Rewarded, All };

/// Stands in for an ad network: it raises the same events, and shows a plain card where the ad would be. The game
/// installs it at launch.
class LocalAdService : public AdMediation, public Object {
 public:
  explicit LocalAdService(AdInventory inventory) : inventory(inventory) {}

  /// Throws when another service has been installed.
  static LocalAdService& Get() { return dynamic_cast<LocalAdService&>(AdMediation::Get()); }

  /// Loads of the other formats fail. A change leaves loaded ads loaded.
  AdInventory inventory;

  /// How often an ad of that format has been asked for.
  int LoadRequests(AdFormat format) const;
  const std::string& SdkKey() const { return sdkKey; }

  void SetSdkKey(const std::string& key) override { sdkKey = key; }
  void Initialize() override;

  void Load(AdFormat format, const std::string& unitId) override;
  bool IsReady(AdFormat format, const std::string& unitId) const override;
  void Show(AdFormat format, const std::string& unitId) override;

  void CreateBanner(const std::string& unitId, BannerPosition position) override;
  void SetBannerBackground(const std::string& unitId, Color color) override;
  void ShowBanner(const std::string& unitId) override;
  void HideBanner(const std::string& unitId) override;
  float AdaptiveBannerHeight() const override;

  void DeliverEvents() override;

 private:
  /// Queues an event for the next delivery.
  template <class... Args, class... Values>
  void Post(Signal<Args...>& signal, Values... values) {
    pending.push_back([&signal, values...] { signal.Emit(values...); });
  }

  bool HasInventory(AdFormat format) const;
  Ref<Node> FindBanner(const std::string& unitId) const;

  std::string sdkKey;
  std::map<AdFormat, int> loadRequests;
  std::set<std::pair<AdFormat, std::string>> readyAds;
  std::map<std::string, Ref<Node>> banners;
  Ref<Node> card;
  bool cardMissingReported = false;
  std::vector<std::function<void()>> pending;
};

}  // namespace kerflop
