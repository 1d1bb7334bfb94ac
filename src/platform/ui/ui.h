#pragma once

namespace kerflop {

void RegisterUiComponents();

/// Once a frame, after the input has been read: fits the canvases to the screen, then delivers presses and clicks.
void UpdateUi();

}  // namespace kerflop
