#pragma once

#include "game/ui/ui_screen.h"
#include "platform/ui/text.h"

namespace kerflop {

// What the popups of the run scene do alike.

/// Grows the popup's "contain" from nothing, and writes the map's best score into its "txt_best_score".
void OpenPopup(const UIScreen& popup);

/// Hides the popup and brings the HUD back.
void ClosePopup(UIScreen& popup);

/// Fades a hidden text in, holds it for a second, and fades it out. Does nothing while it shows.
void ShowNotice(Text& text);

}  // namespace kerflop
