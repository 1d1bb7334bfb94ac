/*
 * Offers a rewarded video, handing the reward on with it, and falls back to the toast when none
 * could be shown.
 */
#include "game/ui/rewarded_ad.h"

#include "ads/quillo_ads_manager.h"
#include "game/ui/video_not_available_popup.h"

namespace kerflop {

void OfferRewardedAd(const Object& owner, std::function<void()> reward) {
  if (!ShowRewardedAdIfLoaded(owner, std::move(reward))) ShowNoVideoToast();
}

void ShowNoVideoToast() {
  if (const auto toast = VideoNotAvailablePopup::instance()) toast->ShowVideoNotAvailableText();
}

}  // namespace kerflop
