/*
 * Implements the default ad service, which answers requests to load or show an ad with a failure.
 * Answers are queued in `pending` and raised by `DeliverEvents`, which keeps them out of the call
 * that asked.
 */
#include "platform/services/ad_mediation.h"

#include <functional>
#include <utility>
#include <vector>

namespace kerflop {
namespace {

/// What a launch has when its program installs no ad service: an ad network that never has an ad.
class NoAdNetwork : public AdMediation {
 public:
  void SetSdkKey(const std::string&) override {}
  void Initialize() override {
    pending.emplace_back([this] { initialized.Emit(); });
  }

  void Load(AdFormat format, const std::string& unitId) override {
    // The id is captured by value, because the caller's string may be gone when the event is
    // raised.
    pending.emplace_back([this, format, unitId] { Events(format).loadFailed.Emit(unitId, AdError::NoFill); });
  }
  bool IsReady(AdFormat, const std::string&) const override { return false; }
  void Show(AdFormat format, const std::string& unitId) override {
    pending.emplace_back([this, format, unitId] {
      Events(format).displayFailed.Emit(unitId, AdError::NotReady, AdInfo{.unitId = unitId});
    });
  }

  // A banner loads by itself, so creating one is answered with `loadFailed` too.
  void CreateBanner(const std::string& unitId, BannerPosition) override { Load(AdFormat::Banner, unitId); }
  void SetBannerBackground(const std::string&, Color) override {}
  void ShowBanner(const std::string&) override {}
  void HideBanner(const std::string&) override {}
  float AdaptiveBannerHeight() const override { return 0; }

  void DeliverEvents() override {
    // The queue is emptied before the events are raised. A handler that asks again adds to the new
    // queue, to be answered by the next call, and does not disturb this loop.
    for (const auto& deliver : std::exchange(pending, {})) deliver();
  }

 private:
  std::vector<std::function<void()>> pending;
};

}  // namespace

std::string_view NameOf(AdFormat format) {
  // Indexed by the enum's value, so the order must match its declaration.
  constexpr std::array kNames{"Banner", "Interstitial", "Rewarded", "OpenApp"};
  return kNames.at(static_cast<std::size_t>(format));
}

std::string_view NameOf(AdError error) {
  constexpr std::array kNames{"NoFill", "NotReady", "AlreadyShowing", "Internal"};
  return kNames.at(static_cast<std::size_t>(error));
}

std::unique_ptr<AdMediation> AdMediation::MakeLocal() { return std::make_unique<NoAdNetwork>(); }

}  // namespace kerflop
