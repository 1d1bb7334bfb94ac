#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/color.h"
#include "platform/core/signal.h"
#include "platform/services/service.h"

namespace kerflop {

enum class AdFormat { Banner, Interstitial, Rewarded, OpenApp };
enum class AdError { NoFill, NotReady, AlreadyShowing, Internal };
enum class BannerPosition { BottomCenter };

std::string_view NameOf(AdFormat format);
std::string_view NameOf(AdError error);

/// What is known of one ad.
struct AdInfo {
  std::string unitId;
  std::string format;
  std::string networkName;
  std::string placement;
  double revenue = 0;  ///< In US dollars.
};

struct AdReward {
  std::string label;
  int amount = 0;
};

/// What can happen to the ads of one format. Every event begins with the id of the ad unit.
struct AdEvents {
  template <class... Details>
  using Event = Signal<const std::string&, Details...>;

  Event<const AdInfo&> loaded;
  Event<AdError> loadFailed;
  Event<const AdInfo&> displayed;
  Event<AdError, const AdInfo&> displayFailed;
  Event<const AdInfo&> clicked;
  Event<const AdInfo&> revenuePaid;
  Event<const AdReward&, const AdInfo&> rewardReceived;  ///< Rewarded ads only, before `hidden`.
  Event<const AdInfo&> hidden;
};

/// Where ads come from. Its calls are requests: the outcome arrives as an event, and never inside the call.
class AdMediation : public Service<AdMediation> {
 public:
  /// Unless the program installs a service of its own, there are never any ads.
  static std::unique_ptr<AdMediation> MakeLocal();

  /// Answers every call of `Initialize`.
  Signal<> initialized;
  AdEvents& Events(AdFormat format) { return events.at(static_cast<std::size_t>(format)); }

  virtual void SetSdkKey(const std::string& key) = 0;
  virtual void Initialize() = 0;

  // The three full-screen formats. Showing an ad uses it up.
  virtual void Load(AdFormat format, const std::string& unitId) = 0;
  virtual bool IsReady(AdFormat format, const std::string& unitId) const = 0;
  virtual void Show(AdFormat format, const std::string& unitId) = 0;

  /// A banner loads by itself, and stays hidden until it is shown.
  virtual void CreateBanner(const std::string& unitId, BannerPosition position) = 0;
  virtual void SetBannerBackground(const std::string& unitId, Color color) = 0;
  virtual void ShowBanner(const std::string& unitId) = 0;
  virtual void HideBanner(const std::string& unitId) = 0;

  /// For a banner as wide as the screen, in units of 1/160 inch.
  virtual float AdaptiveBannerHeight() const = 0;

  /// For the main loop: raises the events that are due.
  virtual void DeliverEvents() = 0;

 private:
  std::array<AdEvents, 4> events;
};

}  // namespace kerflop
