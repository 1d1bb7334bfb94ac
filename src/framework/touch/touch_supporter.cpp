/*
 * Keeps the gesture handlers and polls them. Adding a handler stores it under a random key and, if
 * no polling is under way, starts a routine that runs each frame. A poll reads the touches once,
 * gives each running handler those in its zone, then removes the handlers that have ended and
 * stops the routine when both tables are empty. Local handlers are dropped when a scene unloads;
 * global ones stay. Stopping a handler only clears its `running` flag, which the poll acts on.
 */
#include "framework/touch/touch_supporter.h"

#include <fmt/format.h>

#include <cmath>
#include <map>
#include <vector>

#include "framework/core/contemplator.h"
#include "framework/core/supporter.h"
#include "framework/scheduling/twatcher.h"
#include "framework/touch/filterer.h"
#include "platform/core/launch.h"
#include "platform/core/screen.h"
#include "platform/input/input.h"
#include "platform/scene/scenes.h"

namespace kerflop::inline Lumenkit {
namespace {

// A key's length tells which table it belongs to.
constexpr int kLocalKeyLength = 16;
// Must differ from the local length, since `StopHandler` has nothing else to choose a table by. It
// also keeps a local key from equalling a global one.
constexpr int kGlobalKeyLength = 17;
constexpr int kKeyDraws = 3;

using Handler = std::shared_ptr<TouchSupporter::TouchHandler>;
using HandlerTable = std::map<std::string, Handler, std::less<>>;

// Connects to scene unloading when it is built, which is what ends local handlers with their
// scene.
struct Gestures {
  Gestures() {
    Scenes::Unloaded().Connect([](const std::string&) { TouchSupporter::Reset(); });
  }

  HandlerTable local_handlers;
  HandlerTable global_handlers;
  // Empty while nothing is polled; `AddHandler` tests it to decide whether to start.
  RoutineHandle updateRoutine;

  // Scratch space for a poll.
  std::vector<Handler> polled;
  // Kept between polls so that their storage can be used again.
  std::vector<Vec2> positions;
  std::vector<Vec2> positionsInZone;
};

Gestures& State() { return Launch::State<Gestures>(); }

// With `proportions` on a screen 1000 pixels wide, a `minX` of 0.25 becomes 250. An unset bound
// becomes the screen's edge in pixels and is not scaled. The size is read now, so a later change
// of screen size does not move the zone.
TouchSupporter::Rect2D Zone(bool proportions, float minX, float maxX, float minY, float maxY) {
  const Vec2 unit = proportions ? Screen::Size() : Vec2(1);
  // NaN is unequal even to itself, so `==` could not find an unset bound.
  const auto pixels = [](float bound, float unit, float edge) { return std::isnan(bound) ? edge : bound * unit; };
  return {pixels(minX, unit.x, 0), pixels(maxX, unit.x, Screen::Width()),  //
          pixels(minY, unit.y, 0), pixels(maxY, unit.y, Screen::Height())};
}

void ReadPositions(std::vector<Vec2>& positions) {
  positions.clear();
  for (const Touch& touch : Input::Touches()) positions.push_back(touch.position);
  // The held pointer counts as a single touch, but only when there are no real ones.
  if (positions.empty() && Input::IsHeld()) positions.push_back(Input::PointerPosition());
}

/// Empty when every draw is taken.
std::string DrawKey(const HandlerTable& table, int length) {
  // Tries three keys at most, so a run of taken keys cannot loop without end.
  for (int draw = 0; draw < kKeyDraws; ++draw) {
    std::string key = Supporter::RandomString(length, true, true, true, /*space=*/false, /*underscore=*/false);
    if (!table.contains(key)) return key;
  }
  return {};
}

}  // namespace

std::string TouchSupporter::RecognizeTap(Act act, int maxFrameCalls, int maxTotalCalls, bool proportions, float minX,
                                         float maxX, float minY, float maxY, bool listenGlobally) {
  if (!act) return {};
  const Rect2D zone = Zone(proportions, minX, maxX, minY, maxY);
  return AddHandler(std::make_shared<TapHandler>(zone, maxFrameCalls, maxTotalCalls, std::move(act)), listenGlobally);
}

std::string TouchSupporter::RecognizeSwipe(Act act, int maxFrameCalls, int maxTotalCalls, bool proportions,
                                           float min_distance, float max_time, float minX, float maxX, float minY,
                                           float maxY, bool listenGlobally) {
  if (!act) return {};
  const Rect2D zone = Zone(proportions, minX, maxX, minY, maxY);
  auto handler = std::make_shared<SwipeHandler>(zone, maxFrameCalls, maxTotalCalls, std::move(act));
  // On a screen of 300 by 400 pixels the diagonal is 500, so 0.2 means 100 pixels. Left unset, the
  // distance stays at the handler's own default in pixels, even with `proportions`.
  if (!std::isnan(min_distance)) handler->min_distance = min_distance * (proportions ? glm::length(Screen::Size()) : 1);
  if (!std::isnan(max_time)) handler->max_time = max_time;
  return AddHandler(std::move(handler), listenGlobally);
}

std::string TouchSupporter::AddHandler(std::shared_ptr<TouchHandler> handler, bool listenGlobally) {
  if (!handler) return {};
  const Rect2D& zone = handler->handleZone;
  Contemplator::Verbose("Adding TouchSupporterHandler with handleZone: minX =", zone.minX, "maxX =", zone.maxX,
                        "minY =", zone.minY, "maxY =", zone.maxY);

  Gestures& state = State();
  // The table and the key length must be chosen by the same flag, or the key would lead
  // `StopHandler` to the wrong table.
  HandlerTable& table = listenGlobally ? state.global_handlers : state.local_handlers;
  std::string key = DrawKey(table, listenGlobally ? kGlobalKeyLength : kLocalKeyLength);
  if (key.empty()) {
    Contemplator::W("Can't find a key for TouchSupporter.AddHandler()");
    return {};
  }
  table.emplace(key, std::move(handler));

  if (!state.updateRoutine) {
    // The first poll comes once the handle is kept, since it may add a handler or end the polling.
    state.updateRoutine = TWatcher::RunMeEveryNFrames(&UpdateFunction, 1, /*runNow=*/false);
    UpdateFunction();
  }
  return key;
}

// The entry stays in its table until the end of a poll, so a callback can stop its own handler or
// another one while the poll runs. A key of the right length that is not found is ignored.
void TouchSupporter::StopHandler(std::string_view key) {
  if (Supporter::IsStrNull(key)) return;
  if (key.size() != kLocalKeyLength && key.size() != kGlobalKeyLength) {
    Contemplator::W(fmt::format("Can't find the suitable handlers that supports the key length {}. StopHandler aborted",
                                key.size()));
    return;
  }
  const HandlerTable& table = key.size() == kLocalKeyLength ? State().local_handlers : State().global_handlers;
  if (const auto found = table.find(key); found != table.end()) {
    Contemplator::Verbose("Stopping TouchSupporterHandler with key:", key);
    found->second->running = false;
  }
}

void TouchSupporter::Reset() {
  // Empties the table first and then marks the handlers, which `dropped` keeps alive meanwhile.
  // The polling is left running; the next poll stops it if no global handler remains.
  const HandlerTable dropped = std::exchange(State().local_handlers, {});
  for (const auto& [key, handler] : dropped) handler->running = false;  // A poll may be under way.
  Contemplator::W(
      fmt::format("TouchSupporter reset. All {} local handlers were cleared. All {} global handlers were untouched.",
                  dropped.size(), State().global_handlers.size()));
}

void TouchSupporter::UpdateFunction() {
  Gestures& state = State();
  const auto tables = {&state.local_handlers, &state.global_handlers};
  // Read once, so that all handlers in this poll see the same touches.
  ReadPositions(state.positions);

  // Callbacks may add handlers or change the scene, so the poll walks a list of its own.
  for (const HandlerTable* table : tables) {
    for (const auto& [key, handler] : *table) state.polled.push_back(handler);
  }
  // The list holds shared ownership, so a handler dropped by a callback lives until the list is
  // cleared. One added by a callback waits for the next poll, as the routine is already set and
  // `AddHandler` does not poll again.
  for (const Handler& handler : state.polled) {
    handler->curFrameCalls = 0;
    // Checked here and not when the list is filled, since an earlier callback in this poll may
    // have stopped the handler.
    if (!handler->running) continue;
    Filterer::FilterInto(state.positionsInZone, state.positions,
                         [&](Vec2 position) { return handler->IsInsideHandleZone(position); });
    // Called with an empty list too, which is how a swipe learns that the fingers have left its
    // zone.
    handler->ProcessTouches(state.positionsInZone);
  }
  state.polled.clear();

  // Removal waits until the callbacks are done, and catches handlers that were spent, threw or
  // were stopped.
  for (HandlerTable* table : tables) std::erase_if(*table, [](const auto& entry) { return !entry.second->running; });
  // Emptying the handle lets the next `AddHandler` start a new routine.
  if (state.local_handlers.empty() && state.global_handlers.empty()) std::exchange(state.updateRoutine, {}).Stop();
}

}  // namespace kerflop::inline Lumenkit
