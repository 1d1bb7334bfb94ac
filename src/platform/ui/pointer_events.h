#pragma once

#include "platform/core/signal.h"
#include "platform/ui/pointer_handler.h"

namespace kerflop {

/// Tells the game when a press on its node begins and ends.
class PointerEvents final : public PointerHandler {
 public:
  Signal<> onPress;

  /// Wherever the pointer is by then, and also when the window loses focus in mid-press.
  Signal<> onRelease;

 private:
  void onPointerDown() override { onPress.Emit(); }
  void onPointerUp() override { onRelease.Emit(); }
};

}  // namespace kerflop
