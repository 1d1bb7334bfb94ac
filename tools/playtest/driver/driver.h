#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/application.h"
#include "platform/scene/node.h"

namespace kerflop {

/// Something that a player could not have done, or did not see.
class PlaytestFailure : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

/// A player made of code. It works the real input path on a virtual clock, as fast as the machine allows. Nodes are
/// named by paths as for `Node::Find`, points are pixels from the bottom left, and seconds are real time.
class Driver {
 public:
  static constexpr int kFramesPerSecond = 90;
  static constexpr float kTapSeconds = 0.05f;
  static constexpr float kPatience = 90;

  explicit Driver(Application& application) : application(application) {}

  /// Scrolls the node into view first. Fails if it is hidden or covered.
  void Tap(std::string_view path) { Hold(path, kTapSeconds); }
  void Tap(Vec2 point) { Hold(point, kTapSeconds); }
  void Hold(std::string_view path, float seconds);
  void Hold(Vec2 point, float seconds) { Drag(point, point, seconds); }
  void Drag(Vec2 from, Vec2 to, float seconds);

  /// Two fingers in the middle of the screen move apart by that much; together if it is negative.
  void Pinch(float pixels);
  void Wheel(float clicks);
  void Focus(bool hasFocus);

  void Wait(float seconds);

  /// Waits for the node to be active and, if it is a button, tappable.
  void Until(std::string_view path, float seconds = kPatience);

  /// Fails unless the node is active and shows that text, blanks at either end aside.
  void Expect(std::string_view path, std::string_view text) const;

  /// The node's own text, else the first one that shows below it. Fails unless the node is active.
  std::string TextOf(std::string_view path) const;

  /// "NODE: active|hidden|absent X Y TEXT"
  std::string Report(std::string_view path) const;

  /// The hierarchy below a node, or the whole scene's for an empty path.
  std::string Tree(std::string_view path) const;

  // The halves of a press, with the mouse or, on a phone, a finger. They take effect in the next frame.
  void Press(Vec2 point);
  void Release(Vec2 point);

  /// Scrolls the node into view, and says why it cannot be tapped; nothing if it can.
  static std::string Obstacle(const Node& node);

  /// Whether a tap would reach the node where it is now, without scrolling.
  static bool CanTapAsItIs(const Node& node);

  /// Runs after every frame that the driver plays, until it is replaced; what it throws ends the line being played.
  void WatchFrames(std::function<void()> watcher) { frameWatcher = std::move(watcher); }

 private:
  void Move(Vec2 point);
  void RunFrames(int count);

  Application& application;
  std::function<void()> frameWatcher;
};

}  // namespace kerflop
