#pragma once

namespace kerflop {

/// Moves what the window system has to say into the `InputQueue`. False once the player has asked to quit.
bool PumpWindowEvents();

}  // namespace kerflop
