#include "framework/rating/rate_us_button.h"

#include "framework/rating/rating_request_tracker.h"
#include "platform/scene/fields.h"
#include "platform/services/device.h"

namespace kerflop::inline Lumenkit {

void RateUsButton::Describe(Fields& fields) {
  fields.Add("googlePlayPackageName", googlePlayPackageName);
  fields.Add("appleStoreID", appleStoreID);
}

void RateUsButton::RedirectToRatePage() {
  Device::OpenLink("market://details?id=" + googlePlayPackageName);
  RatingRequestTracker::ReportRatingPageRedirect();
}

}  // namespace kerflop::inline Lumenkit
