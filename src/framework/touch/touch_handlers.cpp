/*
 * Carries out the gesture handlers once they are given the touches in their zone. Taps and swipes
 * differ in when they report, but both go through `InvokeAct`, which applies the call budgets and
 * ends the handler when its life is over.
 */
#include <fmt/format.h>

#include <algorithm>
#include <numeric>

#include "framework/core/contemplator.h"
#include "framework/touch/touch_supporter.h"
#include "platform/core/clock.h"
#include "platform/core/faults.h"

namespace kerflop::inline Lumenkit {

// Sorts each pair, so the bounds may be given in either order.
TouchSupporter::Rect2D::Rect2D(float x1, float x2, float y1, float y2)
    : minX(std::min(x1, x2)), maxX(std::max(x1, x2)), minY(std::min(y1, y2)), maxY(std::max(y1, y2)) {}

bool TouchSupporter::Rect2D::Contains(Vec2 position) const {
  return Rect{{minX, minY}, {maxX, maxY}}.Contains(position);
}

TouchSupporter::TouchHandler::TouchHandler(Rect2D handleZone, int maxFrameCalls, int maxTotalCalls, Act act)
    : handleZone(handleZone),
      maxFrameCalls(maxFrameCalls),
      maxTotalCalls(maxTotalCalls),
      act(std::move(act)),
      running(this->act != nullptr) {}

void TouchSupporter::TouchHandler::InvokeAct(const TouchResultInfo& result) {
  if (!running || curFrameCalls >= maxFrameCalls || totalCalls >= maxTotalCalls) return;
  ++curFrameCalls;
  // With a total of 1, the first call clears `running` before the callback runs.
  if (++totalCalls == maxTotalCalls) running = false;
  try {
    act(result);
  } catch (const std::exception& error) {
    Contemplator::W(fmt::format(
        "Cannot invoke act from TouchSupporter handler. Killing the handler. Verbose message: {}. Stacktrace: {}",
        error.what(), TypeName(typeid(*this))));
    Faults::Report(nullptr, error);
    running = false;
  }
}

void TouchSupporter::TapHandler::ProcessTouches(std::span<const Vec2> positions) {
  for (const Vec2& position : positions) InvokeAct({position, position, Time::Now(), Time::Now()});
}

void TouchSupporter::SwipeHandler::ProcessTouches(std::span<const Vec2> positions) {
  // A touch that ends before either limit is dropped without a call.
  if (positions.empty()) {
    touching = waitingForFingerLift = false;
    return;
  }
  if (waitingForFingerLift) return;

  const Vec2 centre =
      std::accumulate(positions.begin(), positions.end(), Vec2(0)) / static_cast<float>(positions.size());
  // The first frame only records the start, so a swipe fires on a later frame at the earliest.
  if (!touching) {
    firstTouch = centre;
    startTime = Time::Now();
    touching = true;
  } else if (glm::distance(centre, firstTouch) >= min_distance || Time::Now() - startTime >= max_time) {
    InvokeAct({firstTouch, centre, startTime, Time::Now()});
    touching = false;
    // Blocks a second swipe until the zone is empty, even if the budget refused the call.
    waitingForFingerLift = true;
  }
}

}  // namespace kerflop::inline Lumenkit
