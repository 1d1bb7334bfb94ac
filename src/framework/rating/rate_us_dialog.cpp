/*
 * Paints a row of stars and repaints it whole whenever one is clicked. It starts with all stars
 * lit and reports the showing to `RatingRequestTracker`, whose figures `RateUsScheduler` checks.
 */
#include "framework/rating/rate_us_dialog.h"

#include <algorithm>

#include "framework/rating/rating_request_tracker.h"
#include "platform/scene/fields.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace kerflop::inline Lumenkit {

void RateUsDialog::Describe(Fields& fields) {
  fields.Add("stars", stars);
  fields.Add("starOnSprite", starOnSprite);
  fields.Add("starOffSprite", starOffSprite);
}

void RateUsDialog::onStart() {
  ChangeRate(StarCount());
  for (int i = 0; i < StarCount(); ++i) {
    const Ref<Button> button = stars[i] ? stars[i]->Get<Button>() : nullptr;
    if (button) button->onClick.Connect(*this, [this, i] { ChangeRate(i + 1); });
  }
  RatingRequestTracker::ReportRatingDialogShow();
}

void RateUsDialog::ChangeRate(int rate) {
  if (!CanShowStars()) return;
  // `std::clamp` needs an upper bound of at least 1, which `CanShowStars` ensures. With five
  // stars, 0 becomes 1 and 9 becomes 5.
  const int lit = std::clamp(rate, 1, StarCount());
  for (int i = 0; i < StarCount(); ++i) {
    const Ref<Image> image = stars[i] ? stars[i]->Get<Image>() : nullptr;
    if (image) image->sprite = i < lit ? starOnSprite : starOffSprite;
  }
}

}  // namespace kerflop::inline Lumenkit
