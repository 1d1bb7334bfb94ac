#pragma once

namespace kerflop {

void RegisterEnvironmentComponents();

}  // namespace kerflop
