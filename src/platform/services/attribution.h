#pragma once

#include <memory>
#include <string>

#include "platform/services/service.h"

namespace kerflop {

/// What one showing of an ad earned.
struct AdRevenue {
  std::string source;
  double revenue = 0;
  std::string currency;
  std::string network;
  std::string unit;
  std::string placement;
};

/// Where the game reports its earnings. The local one writes an "ad_revenue" event to the `EventLog`.
class Attribution : public Service<Attribution> {
 public:
  static std::unique_ptr<Attribution> MakeLocal();

  virtual void TrackAdRevenue(const AdRevenue& record) = 0;
};

}  // namespace kerflop
