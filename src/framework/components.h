#pragma once

namespace kerflop::inline Lumenkit {

void RegisterFrameworkComponents();

}  // namespace kerflop::inline Lumenkit
