#pragma once

#include <functional>

#include "platform/core/object.h"

namespace kerflop {

/// What every rewarded button does: shows the video and runs `reward` once it is earned, if `owner` is still alive.
/// With no video it shows the toast, and nothing else happens.
void OfferRewardedAd(const Object& owner, std::function<void()> reward);

/// Does nothing in a scene without the toast.
void ShowNoVideoToast();

}  // namespace kerflop
