#pragma once

#include <array>
#include <span>

namespace kerflop {

/// The chances of the wheel's segments, in percent.
using WheelOdds = std::array<float, 8>;

/// The odds with some segments out of play: what those had is spread evenly over the rest of the wheel's `parts`.
WheelOdds WithoutSegments(WheelOdds odds, std::span<const int> spent, int parts = std::tuple_size_v<WheelOdds>);

/// The segment that a draw from 0 to 100 wins, or -1 for a draw beyond them all.
int SegmentFor(const WheelOdds& odds, float draw);

}  // namespace kerflop
