#include "platform/services/ad_mediation.h"

#include "platform/services/local_ad_service.h"

namespace kerflop {

std::string_view NameOf(AdFormat format) {
  constexpr std::array kNames{"Banner", "Interstitial", "Rewarded", "OpenApp"};
  return kNames.at(static_cast<std::size_t>(format));
}

std::string_view NameOf(AdError error) {
  constexpr std::array kNames{"NoFill", "NotReady", "AlreadyShowing", "Internal"};
  return kNames.at(static_cast<std::size_t>(error));
}

std::unique_ptr<AdMediation> AdMediation::MakeLocal() { return std::make_unique<LocalAdService>(); }

}  // namespace kerflop
