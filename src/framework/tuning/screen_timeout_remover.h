#pragma once

#include "platform/scene/node.h"
#include "platform/services/device.h"

namespace kerflop::inline Lumenkit {

/// Keeps the screen awake for the rest of the launch.
class ScreenTimeoutRemover final : public Component {
  void onStart() override { Device::SetScreenTimeout(ScreenTimeout::NeverSleep); }
};

}  // namespace kerflop::inline Lumenkit
