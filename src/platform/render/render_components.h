#pragma once

namespace kerflop {

void RegisterRenderComponents();

}  // namespace kerflop
