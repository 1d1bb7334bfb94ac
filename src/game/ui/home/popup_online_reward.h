#pragma once

#include "game/ui/base_ui.h"

namespace kerflop {

/// Where the timed gift is claimed. `GiftButtonHome` wires its buttons.
class PopupOnlineReward : public BaseUI<PopupOnlineReward> {};

}  // namespace kerflop
