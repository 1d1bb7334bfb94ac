#pragma once

#include "platform/scene/node.h"

namespace kerflop {

/// The home screen's way to the lucky wheel. It wears a mark while a free spin is due.
class SpinButtonHome : public Component {
 private:
  void onCreate() override;
  void onEnable() override;
  void onDisable() override { StopAllRoutines(); }

  Routine MarkWhenDue();

  Ref<Node> spinReadyImage;
};

}  // namespace kerflop
