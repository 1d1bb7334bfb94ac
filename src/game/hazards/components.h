#pragma once

namespace kerflop {

void RegisterHazardComponents();

}  // namespace kerflop
