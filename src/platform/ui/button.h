#pragma once

#include <vector>

#include "platform/core/color.h"
#include "platform/core/signal.h"
#include "platform/ui/click_action.h"
#include "platform/ui/pointer_handler.h"

namespace kerflop {

/// Clicks when a press begins and ends on it.
class Button final : public PointerHandler {
 public:
  /// How everything drawn on and below the button shows its state. No node or graphic is changed for it.
  struct Look {
    Color tint;
    float swell = 0;  ///< What its longer side gains, in canvas units.
  };

  /// The handlers added by code. A copy of the button has none.
  Signal<> onClick;

  /// Wired in content and copied with the button; they come before the handlers.
  std::vector<ClickAction> actions;

  /// A button that is not interactable still swallows presses.
  bool interactable = true;

  /// Off for a button that should not look like one, such as the backdrop of a popup.
  bool showsState = true;

  /// Removes the handlers and the actions.
  void RemoveAllHandlers();

  /// Does what a click does, if the button could be clicked now.
  void Click();

  Look CurrentLook() const;

  void Describe(Fields& fields) override;

 private:
  void onPointerClick() override { Click(); }
  void onDisable() override { look = {}; }
  void onLateFrame() override;

  Look look;
};

}  // namespace kerflop
