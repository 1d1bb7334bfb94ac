#pragma once

#include <string_view>
#include <vector>

#include "platform/ui/text.h"

namespace kerflop {

/// Counts numbers up from 0 on a text, over a second of real time. Each takes the place of one "+" in `pattern`.
void CountUp(Text& text, std::string_view pattern, std::vector<int> numbers);

}  // namespace kerflop
