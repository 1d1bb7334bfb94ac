/*
 * Creates a copy of one template again and again, at random points to either side of the node.
 */
#include "game/hazards/explosives/tnt_rain.h"

#include "game/run/kerflop_lab.h"
#include "platform/core/random.h"
#include "platform/scene/fields.h"

namespace kerflop {
namespace {

constexpr float kShortestPause = 0.3f;
constexpr float kLongestPause = 0.5f;
constexpr float kHalfWidth = 10;

}  // namespace

void TntRain::Describe(Fields& fields) { fields.Add("tnt", tnt); }

Routine TntRain::Rain() {
  while (true) {
    // Waiting comes first, so nothing falls at the moment of enabling. Two to about three drops
    // follow each second.
    co_await Seconds(Random::Range(kShortestPause, kLongestPause));
    // Offset along the world's x, whatever the node's rotation.
    const Vec3 position = GetNode().Position3() + Vec3(Random::Range(-kHalfWidth, kHalfWidth), 0, 0);
    Instantiate(*tnt, {.parent = KerflopLab::GetKerflopLab(), .position = position, .rotation = 0});
  }
}

}  // namespace kerflop
