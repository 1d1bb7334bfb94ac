#pragma once

namespace kerflop {

void RegisterRunComponents();

}  // namespace kerflop
