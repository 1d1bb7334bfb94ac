#pragma once

#include <cstddef>

namespace kerflop {

/// How often this thread has called `new`.
std::size_t AllocationCount();

}  // namespace kerflop
