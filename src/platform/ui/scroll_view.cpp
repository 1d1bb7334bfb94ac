/*
 * Scrolls a content rectangle by shifting its anchored position. A drag moves it at once and
 * leaves a speed, the wheel leaves a distance to travel, and each late frame outside a drag spends
 * some of both. ScrollTo does the moving and clamps to the ends. Measure works out the position
 * anew from the nodes, so no stored offset can go stale when the game moves the content.
 */
#include "platform/ui/scroll_view.h"

#include "platform/core/clock.h"
#include "platform/scene/fields.h"
#include "platform/ui/canvas.h"

namespace kerflop {
namespace {

// Distances are canvas units; rates are per second.
constexpr float kFriction = 3.5f;
constexpr float kRestingSpeed = 10;
constexpr float kFlyingSpeed = 250;
constexpr float kSpeedTrackingRate = 25;
constexpr float kWheelStep = 160;
constexpr float kWheelRate = 22;
constexpr float kUnseenDistance = 0.5f;
constexpr float kIndicatorWidth = 8;
constexpr float kIndicatorMargin = 4;
constexpr float kShortestIndicator = 0.1f;
constexpr float kShortestRange = 1;  ///< Less than that is rounding, not something more to see.

/// The part of a gap that closes in this frame.
float Closing(float rate) { return 1 - std::exp(-rate * Time::RealDelta()); }

}  // namespace

void ScrollView::Describe(Fields& fields) {
  fields.Add("content", content);
  fields.Add("direction", direction);
  fields.Add("indicatorColor", indicatorColor);
}

float ScrollView::VerticalNormalizedPosition() const {
  const Extent extent = Measure();
  return direction == Direction::Vertical && extent.range > 0 ? Clamp01(1 - extent.scrolled / extent.range) : 1;
}

void ScrollView::SetVerticalNormalizedPosition(float position) {
  if (direction != Direction::Vertical) return;
  Stop();
  ScrollTo((1 - position) * Measure().range);
}

// The max scrolls on until the node's end shows, the min scrolls back until its start does. With a
// view of 300 scrolled to 100, a node from 350 to 450 gives 150, one from 50 to 90 gives 50, and
// one from 150 to 250 leaves it at 100. Of a node longer than the view, the start is shown.
void ScrollView::ScrollIntoView(const Node& node) {
  if (!node.IsAtOrBelow(GetNode())) return;
  Stop();
  const Extent extent = Measure();
  const float start = extent.scrolled + DistanceFromViewStart(node);
  const float end = start + LengthOf(RectTransform::AreaOf(node));
  ScrollTo(std::min(start, std::max(extent.scrolled, end - extent.view)));
}

bool ScrollView::CanScroll() const { return Measure().range >= kShortestRange; }

void ScrollView::DrawIndicator(const Easel& easel) const {
  const Extent extent = Measure();
  if (extent.range < kShortestRange) return;
  const float share = std::max(extent.view / (extent.view + extent.range), kShortestIndicator);
  // Runs over what the bar's own share leaves free, so the end stays within 1: with a share of
  // 0.25, halfway gives 0.375 to 0.625.
  const float start = Clamp01(extent.scrolled / extent.range) * (1 - share);
  const float end = start + share;

  const auto [min, max] = easel.area.Expanded(-kIndicatorMargin);
  const Rect bar = direction == Direction::Vertical
                       ? Rect{{max.x - kIndicatorWidth, Lerp(max.y, min.y, end)}, {max.x, Lerp(max.y, min.y, start)}}
                       : Rect{{Lerp(min.x, max.x, start), min.y}, {Lerp(min.x, max.x, end), min.y + kIndicatorWidth}};
  easel.Fill(bar, indicatorColor);
}

void ScrollView::onDisable() {
  Stop();
  EndDrag();
}

void ScrollView::onLateFrame() {
  float step = 0;
  if (!dragged) {
    const float wheelStep =
        wheelDistanceLeft * (std::abs(wheelDistanceLeft) < kUnseenDistance ? 1 : Closing(kWheelRate));
    wheelDistanceLeft -= wheelStep;
    // The factor is exp(-rate * time), so two short frames slow it as much as one long one. From
    // 1000 it falls to about 30 in a second. The cut to 0 is needed because such a decay never
    // gets there.
    speed = std::abs(speed) < kRestingSpeed ? 0 : speed * (1 - Closing(kFriction));
    step = wheelStep + speed * Time::RealDelta();
  }
  // Runs even with a step of 0, which brings back content that was moved past an end. Hitting an
  // end drops the speed and wheel distance that are left.
  if (!ScrollTo(Measure().scrolled + step)) Stop();
}

bool ScrollView::IsFlying() const { return !dragged && std::abs(speed) > kFlyingSpeed; }

void ScrollView::Stop() { speed = wheelDistanceLeft = 0; }

void ScrollView::BeginDrag() {
  Stop();
  dragged = true;
}

void ScrollView::Drag(Vec2 from, Vec2 to) {
  const auto canvas = GetNode().GetAbove<Canvas>();
  const auto local = [&](Vec2 pixel) { return GetNode().World().PointToLocal(canvas->ScreenToWorld(pixel)); };
  const float step = Dot(local(to) - local(from), Forward());
  // Moves about 39% of the way to the latest speed in a 20 ms frame, so that one jerky sample does
  // not decide the glide. A frame that took no time would divide by zero.
  if (Time::RealDelta() > 0) speed = Lerp(speed, step / Time::RealDelta(), Closing(kSpeedTrackingRate));
  ScrollTo(Measure().scrolled + step);
}

void ScrollView::Wheel(float clicks) {
  speed = 0;
  // Clicks add up: three quick ones of -1 leave 480 to travel.
  wheelDistanceLeft -= clicks * kWheelStep;
}

Ref<RectTransform> ScrollView::Content() const {
  if (content || GetNode().ChildCount() == 0) return content;
  return GetNode().Child(0).Get<RectTransform>();
}

// Adds up local positions, so that it holds while a popup grows from nothing.
float ScrollView::DistanceFromViewStart(const Node& node) const {
  const auto startOf = [](const Rect& area) { return Vec2(area.min.x, area.max.y); };
  Vec2 start = startOf(RectTransform::AreaOf(node));
  for (const Node* step = &node; step && step != &GetNode(); step = step->Parent().Get())
    start += step->LocalPosition();
  return Dot(startOf(RectTransform::AreaOf(GetNode())) - start, Forward());
}

ScrollView::Extent ScrollView::Measure() const {
  const Ref<RectTransform> list = Content();
  if (!list) return {};
  const float view = LengthOf(RectTransform::AreaOf(GetNode()));
  // Content that has scrolled starts before the view does, so its distance is negative and the
  // sign is turned. Content shorter than the view has a range of 0.
  return {view, std::max(LengthOf(list->LocalRect()) - view, 0.0f), -DistanceFromViewStart(list->GetNode())};
}

bool ScrollView::ScrollTo(float distance) {
  const Ref<RectTransform> list = Content();
  if (!list) return false;
  const Extent extent = Measure();
  const float reached = std::clamp(distance, 0.0f, extent.range);
  if (reached != extent.scrolled) {
    list->SetAnchoredPosition(list->AnchoredPosition() + Forward() * (reached - extent.scrolled));
  }
  return reached == distance;
}

}  // namespace kerflop
