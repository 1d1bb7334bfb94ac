/*
 * Reworks the wheel's odds when segments are out of play, and turns a draw into a segment by
 * adding up the odds in order.
 */
#include "game/ui/home/wheel_odds.h"

namespace kerflop {

WheelOdds WithoutSegments(WheelOdds odds, std::span<const int> spent, int parts) {
  float freed = 0;
  for (const int segment : spent) freed += odds.at(segment);
  const auto inPlay = parts - std::ssize(spent);
  if (inPlay > 0) {
    // Without segments 0 and 6, 1 + 5 = 6 percent is shared by six, so 25 becomes 26.
    for (float& chance : odds) chance += freed / static_cast<float>(inPlay);
  }
  for (const int segment : spent) odds.at(segment) = 0;
  return odds;
}

int SegmentFor(const WheelOdds& odds, float draw) {
  float sum = 0;
  for (int segment = 0; segment < std::ssize(odds); ++segment) {
    sum += odds[segment];
    if (sum > draw) return segment;
  }
  return -1;
}

}  // namespace kerflop
