#pragma once

#include "platform/scene/node.h"

namespace kerflop::inline BrimoFramework {

/// Has no effect: the game shows no banners.
class BannerAdTrigger final : public Component {};

}  // namespace kerflop::inline BrimoFramework
