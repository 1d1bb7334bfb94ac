#pragma once

namespace kerflop {

void RegisterCharacterComponents();

}  // namespace kerflop
