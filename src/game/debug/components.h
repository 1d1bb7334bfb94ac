#pragma once

namespace kerflop {

void RegisterDebugComponents();

}  // namespace kerflop
