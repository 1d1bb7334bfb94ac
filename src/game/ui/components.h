#pragma once

namespace kerflop {

void RegisterScreenComponents();

}  // namespace kerflop
