#pragma once

#include <optional>

#include "platform/scene/node.h"
#include "platform/ui/anchor.h"

namespace kerflop {

// What a RectTransform keeps. They stand outside it so that they are complete types wherever the class is.

/// The rectangle as content writes it. The fields are independent, so a template can override any one of them.
struct AuthoredRect {
  Anchor anchor;
  std::optional<Vec2> pivot;
  Vec2 at;
  Vec2 size{100};
  Insets margin;

  bool operator==(const AuthoredRect&) const = default;
};

/// The rectangle as it is now. Copies take it over; content cannot set it.
struct RectLayout {
  Anchor anchor;
  Vec2 anchoredPosition;
  Vec2 sizeDelta;
  Vec2 placedAt;        ///< Where the node was last put. If it is elsewhere, somebody has moved it.
  AuthoredRect source;  ///< Differs from `authored` in a template that overrides one which was laid out already.
};

/// A rectangle hung on its parent's. The node stands at the rectangle's pivot: move the node and the anchored position
/// follows; resize the parent and the node moves to keep it. Whatever is read here is up to date, on any node.
class RectTransform final : public Component {
 public:
  /// A node's rectangle in its own space. A node without a `RectTransform` has its parent's.
  static Rect AreaOf(const Node& node);

  /// Around the pivot, in the node's own space.
  Rect LocalRect();
  Rect WorldRect();
  Vec2 Size() { return LocalRect().Size(); }

  /// The corners of the anchor box, as fractions of the parent's rectangle.
  void SetAnchors(Vec2 min, Vec2 max);

  Vec2 Pivot() { return Current().anchor.pivot; }

  /// Of the pivot, from the matching point of the anchor box.
  Vec2 AnchoredPosition() { return Current().anchoredPosition; }
  void SetAnchoredPosition(Vec2 position);

  /// How much larger it is than the anchor box: its size, unless it stretches.
  Vec2 SizeDelta() { return Current().sizeDelta; }
  void SetSizeDelta(Vec2 size);

  /// Its bottom left and top right corners, from those of the anchor box. Setting one leaves the other.
  Vec2 OffsetMin();
  Vec2 OffsetMax();
  void SetOffsetMin(Vec2 offset) { SetOffsets(offset, OffsetMax()); }
  void SetOffsetMax(Vec2 offset) { SetOffsets(OffsetMin(), offset); }
  void SetOffsets(Vec2 min, Vec2 max);

  /// `LocalRect` for a walk from the top down, which knows the parent's rectangle already.
  Rect LayOut(const Rect& parentArea);

  void Describe(Fields& fields) override;

 private:
  friend class GridLayout;

  using Authored = AuthoredRect;
  using Layout = RectLayout;
  friend void ReadValue(const Value& value, Layout& field);

  void onCreate() override { LocalRect(); }
  void onReparent() override { LocalRect(); }

  Layout& Current();
  Layout& Resolved();
  void Change(Vec2& member, Vec2 value);
  void Place(const Rect& parentArea);
  void PlaceInCell(const Rect& cell, const Rect& parentArea);

  Authored authored;
  std::optional<Layout> layout;

  // As of the last placing.
  Rect area;
  Vec2 anchorPoint;
  Ref<Node> placedIn;
  std::optional<Rect> areaGivenToChildren;
};

}  // namespace kerflop
