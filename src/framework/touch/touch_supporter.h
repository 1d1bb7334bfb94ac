#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/scene/node.h"

namespace kerflop::inline Lumenkit {

/// Recognises taps and swipes in zones of the screen. Points are pixels from the bottom left; times are game time.
///
/// A handler ends when its calls are spent, its callback throws or it is stopped by its key; a local one also ends
/// with the scene. The first handler is polled as it is added, so it may fire before its key is returned.
class TouchSupporter final : public Component {
 public:
  /// Stands for an argument's default: the edge of the screen, 100 pixels, half a second.
  static constexpr float kUnset = std::numeric_limits<float>::quiet_NaN();

  /// A zone of the screen, edges included.
  struct Rect2D {
    Rect2D(float x1, float x2, float y1, float y2);
    bool Contains(Vec2 position) const;

    float minX, maxX, minY, maxY;
  };

  /// One gesture. A tap ends where and when it starts.
  struct TouchResultInfo {
    Vec2 startPoint;
    Vec2 endPoint;
    float startTime = 0;
    float endTime = 0;

    float duration() const { return endTime - startTime; }
    Vec2 direction() const { return Normalized(endPoint - startPoint); }
    Vec2 velocity() const { return duration() > 0 ? (endPoint - startPoint) / duration() : Vec2(0); }
  };

  using Act = std::function<void(const TouchResultInfo&)>;

  class TouchHandler;
  class TapHandler;
  class SwipeHandler;

  /// Fires in every frame for each finger in the zone, as far as the budgets go. With `proportions`, the bounds are
  /// fractions of the screen. Gives the handler's key, or the empty text when there is no handler.
  static std::string RecognizeTap(Act act, int maxFrameCalls, int maxTotalCalls, bool proportions = false,
                                  float minX = kUnset, float maxX = kUnset, float minY = kUnset, float maxY = kUnset,
                                  bool listenGlobally = false);

  /// Fires once a touch, when it has gone `min_distance` or lasted `max_time`. With `proportions`, the distance is a
  /// fraction of the screen's diagonal.
  static std::string RecognizeSwipe(Act act, int maxFrameCalls, int maxTotalCalls, bool proportions = false,
                                    float min_distance = kUnset, float max_time = kUnset, float minX = kUnset,
                                    float maxX = kUnset, float minY = kUnset, float maxY = kUnset,
                                    bool listenGlobally = false);

  static std::string AddHandler(std::shared_ptr<TouchHandler> handler, bool listenGlobally);
  static void StopHandler(std::string_view key);

  /// Drops the local handlers.
  static void Reset();

 private:
  static void UpdateFunction();
};

/// Turns the touches in its zone into calls of `act`, within a budget for each frame and one for its whole life.
class TouchSupporter::TouchHandler {
 public:
  TouchHandler(Rect2D handleZone, int maxFrameCalls, int maxTotalCalls, Act act);
  virtual ~TouchHandler() = default;

  /// Called once a frame with the touches inside the zone.
  virtual void ProcessTouches(std::span<const Vec2> positions) = 0;

  bool IsInsideHandleZone(Vec2 position) const { return handleZone.Contains(position); }

 protected:
  void InvokeAct(const TouchResultInfo& result);

 private:
  friend class TouchSupporter;

  Rect2D handleZone;
  int maxFrameCalls;
  int maxTotalCalls;
  int curFrameCalls = 0;
  int totalCalls = 0;
  Act act;
  bool running;
};

/// Takes every touch for a tap.
class TouchSupporter::TapHandler final : public TouchHandler {
 public:
  using TouchHandler::TouchHandler;

  void ProcessTouches(std::span<const Vec2> positions) override;
};

/// Follows the centre of the touches until it has gone far enough or the time is up, then waits for the zone to empty.
class TouchSupporter::SwipeHandler final : public TouchHandler {
 public:
  using TouchHandler::TouchHandler;

  float min_distance = 100;
  float max_time = 0.5f;

  void ProcessTouches(std::span<const Vec2> positions) override;

 private:
  bool touching = false;
  bool waitingForFingerLift = false;
  Vec2 firstTouch;
  float startTime = 0;
};

}  // namespace kerflop::inline Lumenkit
