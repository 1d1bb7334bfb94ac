#pragma once

#include <array>
#include <span>

namespace kerflop {

/// What a segment of the lucky wheel pays.
enum class WheelPrize { Skin, Coins, FreeSpin, Map };

/// One segment of the wheel. Its text and picture follow from the prize: the coins, or the kind of item.
struct WheelSegment {
  float odds;  ///< In percent.
  WheelPrize prize;
  int coins = 0;
};

/// The wheel's eight segments, clockwise from the pointer. Their odds add up to 100.
inline constexpr std::array<WheelSegment, 8> kWheelSegments{{
    {1, WheelPrize::Skin},
    {5, WheelPrize::Coins, 1500},
    {10, WheelPrize::FreeSpin},
    {4, WheelPrize::Coins, 2000},
    {35, WheelPrize::Coins, 300},
    {25, WheelPrize::Coins, 500},
    {5, WheelPrize::Map},
    {15, WheelPrize::Coins, 800},
}};

/// The chances of the wheel's segments, in percent.
using WheelOdds = std::array<float, kWheelSegments.size()>;

/// The first segment with that prize.
constexpr int SegmentOf(WheelPrize prize) {
  for (int segment = 0; segment < std::ssize(kWheelSegments); ++segment) {
    if (kWheelSegments[segment].prize == prize) return segment;
  }
  return -1;
}

constexpr WheelOdds OddsOf(const std::array<WheelSegment, 8>& segments) {
  WheelOdds odds{};
  for (std::size_t segment = 0; segment < segments.size(); ++segment) odds[segment] = segments[segment].odds;
  return odds;
}

/// Whether a stored amount is one that a segment pays.
constexpr bool IsWheelCoinPrize(int coins) {
  for (const WheelSegment& segment : kWheelSegments) {
    if (segment.prize == WheelPrize::Coins && segment.coins == coins) return true;
  }
  return false;
}

/// The odds with some segments out of play: what those had is spread evenly over the rest of the wheel's `parts`.
WheelOdds WithoutSegments(WheelOdds odds, std::span<const int> spent, int parts = std::tuple_size_v<WheelOdds>);

/// The segment that a draw from 0 to 100 wins, or -1 for a draw beyond them all.
int SegmentFor(const WheelOdds& odds, float draw);

}  // namespace kerflop
