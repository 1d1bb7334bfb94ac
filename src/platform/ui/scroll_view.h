#pragma once

#include <array>

#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"

namespace kerflop {

/// A window onto a longer rectangle below it, moved by dragging and by the wheel. It clips all below it to its own
/// rectangle. The game may move the content too; it is brought back within its ends before the frame is drawn.
class ScrollView final : public Component {
 public:
  enum class Direction { Vertical, Horizontal };
  friend constexpr auto EnumNames(Direction) { return std::array{"vertical", "horizontal"}; }

  /// Left empty, it is the first child.
  Ref<RectTransform> content;
  Direction direction = Direction::Vertical;
  Color indicatorColor{0.13f, 0.15f, 0.18f, 0.45f};

  /// 1 at the top and 0 at the bottom. A list that cannot move up or down is at its top.
  float VerticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float position);

  /// Moves at once, and just far enough to show the whole of a node of the content.
  void ScrollIntoView(const Node& node);

  /// Whether there is more to see than the view holds. A list that cannot scroll shows no bar.
  bool CanScroll() const;

  /// The slim bar that shows which part is in view, if there is more to see.
  void DrawIndicator(const Easel& easel) const;

  void Describe(Fields& fields) override;

 private:
  friend class PointerRouter;

  /// The state of the list, in units along it.
  struct Extent {
    float view = 0;
    float range = 0;     ///< How far it can scroll.
    float scrolled = 0;  ///< From the top or the left.
  };

  void onDisable() override;
  void onLateFrame() override;

  // What the pointer does to it. Points are screen pixels.
  bool IsFlying() const;
  void Stop();
  void BeginDrag();
  void Drag(Vec2 from, Vec2 to);
  void EndDrag() { dragged = false; }
  void Wheel(float clicks);

  Ref<RectTransform> Content() const;
  /// The way that the content moves as the list scrolls on.
  Vec2 Forward() const { return direction == Direction::Vertical ? kUp : -kRight; }
  float LengthOf(const Rect& area) const { return std::abs(Dot(area.Size(), Forward())); }
  float DistanceFromViewStart(const Node& node) const;
  Extent Measure() const;
  /// False when an end is in the way.
  bool ScrollTo(float distance);

  float speed = 0;
  float wheelDistanceLeft = 0;
  bool dragged = false;
};

}  // namespace kerflop
